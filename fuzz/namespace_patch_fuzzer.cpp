// Orvane's save-time adjustment over any bytes: it adjusts them or refuses them with a clear
// error, never anything worse.

#include "errors/errors.h"
#include "fuzz/fuzz_support.h"
#include "namespace_patch/namespace_patch.h"
#include "query_documents/namespaces.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    (void)namespace_patch::AdjustedRequestBytes(fuzz::Bytes(data, size),
                                                query_documents::TypesNamespace);
  } catch (const errors::Error&) {
  }
  return 0;
}
