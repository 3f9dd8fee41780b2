// How fast documents are built, saved, opened and walked through the typed accessors.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "cancel_documents/cancel_documents.h"
#include "cancel_documents/tests/default_request.h"

namespace {

namespace fs = std::filesystem;
using namespace cancel_documents;

using request::BuildDefaultRequest;

// Writes the default request once per process, on the first call, through the static local's
// initializer, to a temporary file named with the process id; later calls return the same path.
const fs::path& RequestFile() {
  static const fs::path path = [] {
    fs::path p = fs::temp_directory_path() /
                 ("binding-benchmark-request-" + std::to_string(::getpid()) + ".xml");
    BuildDefaultRequest()->OwnerDocument()->SaveToFile(p);
    return p;
  }();
  return path;
}

// Every iteration builds a fresh default request and saves its owning document over the same file,
// so both building and writing are timed; the file is removed once the loop ends.
void BuildAndSaveRequest(benchmark::State& state) {
  const fs::path path = fs::temp_directory_path() /
                        ("binding-benchmark-saved-" + std::to_string(::getpid()) + ".xml");
  for (auto _ : state) BuildDefaultRequest()->OwnerDocument()->SaveToFile(path);
  fs::remove(path);
}
BENCHMARK(BuildAndSaveRequest)->Unit(benchmark::kMicrosecond);

void OpenAndReadRequest(benchmark::State& state) {
  const std::string path = RequestFile().string();
  for (auto _ : state) {
    // The file is opened again in each iteration, so parsing counts in the time, and the path down
    // from the root to InfPedidoCancelamento is walked anew each time.
    auto inf = request::OpenCancelarNfseEnvio(path)->Pedido()->InfPedidoCancelamento();
    // DoNotOptimize keeps each read value, so no read can be dropped as unused.
    benchmark::DoNotOptimize(inf->Id());
    benchmark::DoNotOptimize(inf->IdentificacaoNfse()->Numero());
    benchmark::DoNotOptimize(inf->IdentificacaoNfse()->Cnpj());
    benchmark::DoNotOptimize(inf->IdentificacaoNfse()->InscricaoMunicipal());
    benchmark::DoNotOptimize(inf->IdentificacaoNfse()->CodigoMunicipio());
    benchmark::DoNotOptimize(inf->CodigoCancelamento());
  }
}
BENCHMARK(OpenAndReadRequest)->Unit(benchmark::kMicrosecond);

// A response of `count` return messages with codes E0, E1, …, e.g. 2 gives E0 and E1; the root
// declares the response namespace as the default, so every child is in it.
std::string ResponseWithMessages(std::int64_t count) {
  std::string xml =
      "<CancelarNfseResposta xmlns=\"" + response::TargetNamespace + "\"><ListaMensagemRetorno>";
  for (std::int64_t i = 0; i < count; ++i)
    xml += "<MensagemRetorno><Codigo>E" + std::to_string(i) +
           "</Codigo><Mensagem>Mensagem de retorno</Mensagem><Correcao>Corrija</Correcao>"
           "</MensagemRetorno>";
  return xml + "</ListaMensagemRetorno></CancelarNfseResposta>";
}

// Parses a response of N return messages and reads every item by index: linear in N.
void ReadCollectionByIndex(benchmark::State& state) {
  // The text is built once, outside the loop, so only parsing, binding and reading are timed.
  const std::string xml = ResponseWithMessages(state.range(0));
  for (auto _ : state) {
    auto root = binding::BindDocument<response::TXMLCancelarNfseResposta>(
        binding::ParseDocument(xml), "CancelarNfseResposta", response::TargetNamespace);
    // The count is taken once, but each item is then reached through the root and
    // ListaMensagemRetorno again, so any cost of reaching the list shows up N times.
    const std::int32_t count = root->ListaMensagemRetorno()->Count();
    for (std::int32_t i = 0; i < count; ++i)
      benchmark::DoNotOptimize(root->ListaMensagemRetorno()->ItemAt(i)->Codigo());
  }
  // Hands N to the library so it can fit the times to the oN complexity.
  state.SetComplexityN(state.range(0));
}
// With a multiplier of 10, the range runs at N = 1000, 10000 and 100000.
BENCHMARK(ReadCollectionByIndex)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// Appends N items through the collection, then reads them back by index.
void AddItemsThenRead(benchmark::State& state) {
  for (auto _ : state) {
    // Each iteration starts from a new empty root, so the list is empty before AddItem is called N
    // times.
    auto root = binding::BindDocument<response::TXMLCancelarNfseResposta>(
        binding::ParseDocument("<CancelarNfseResposta xmlns=\"" + response::TargetNamespace +
                               "\"/>"),
        "CancelarNfseResposta", response::TargetNamespace);
    auto list = root->ListaMensagemRetorno();
    for (std::int64_t i = 0; i < state.range(0); ++i) list->AddItem()->SetCodigo("E");
    for (std::int32_t i = 0; i < list->Count(); ++i) benchmark::DoNotOptimize(list->ItemAt(i));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(AddItemsThenRead)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
