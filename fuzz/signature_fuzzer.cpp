// Takes the input as `nfse verify` and the windows' checks do: every XML signature in it is
// verified with the key of its own certificate. A hostile signature must end in a verdict with a
// reason or a clear error, never a crash, a hang, a transform run or a fetch.

#include "fuzz/fuzz_support.h"
#include "signatures/signatures.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    for (const signatures::SignatureReport& report :
         signatures::VerifySignatures(fuzz::Bytes(data, size)).signatures) {
      if (!report.valid && report.reason.empty()) __builtin_trap();  // a verdict without a reason
    }
  } catch (const signatures::Error&) {
  }
  return 0;
}
