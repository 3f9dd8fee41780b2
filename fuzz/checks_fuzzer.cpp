// The checker over any bytes: a report, never anything worse; and a file it finds valid is one
// the node layer reads in the service layout.

#include "checks/checks.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::Bytes(data, size);
  const checks::Report report = checks::Check(bytes);
  if (report.Valid() && (!report.document || report.layout == binding::Layout::Specified))
    __builtin_trap();  // a verdict of valid for what is none of the documents
  return 0;
}
