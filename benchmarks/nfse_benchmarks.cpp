// `nfse list` over a batch of 10,000 typical files in one process, through the command's own
// Run, beside a floor: libxml2 parsing the same files' bytes with the same options and visiting
// every element once. The batch is query responses as the service returns them (service layout,
// three return messages), or as Orvane's window reads them (specified layout); each file is read
// with the checked read on both sides.

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "benchmarks/batch.h"
#include "benchmarks/libxml2_floor.h"
#include "files/files.h"
#include "listings/query.h"
#include "nfse/nfse.h"
#include "query_documents/tests/complete_response.h"

namespace {

using binding::Layout;

using benchmarks::Batch;
using benchmarks::ReportBatch;

const Batch& TypicalBatch(Layout layout) {
  static std::map<Layout, Batch> batches;
  Batch& batch = batches[layout];
  if (batch.files.empty()) {
    batch =
        Batch("nfse-batch-" + std::string(binding::LayoutName(layout)),
              layout == Layout::Service ? query_documents::testing::CompleteServiceResponseXml(3)
                                        : query_documents::testing::CompleteResponseXml(3));
  }
  return batch;
}

// `nfse list [--format F] FILE...` over the batch; args: the files' layout, then 1 for JSON.
void ListBatch(benchmark::State& state) {
  const Batch& batch = TypicalBatch(state.range(0) ? Layout::Service : Layout::Specified);
  std::vector<std::string> args = {"list", "--format", state.range(1) ? "json" : "text"};
  args.insert(args.end(), batch.files.begin(), batch.files.end());
  benchmarks::RunCommand(state, args);
  ReportBatch(state, batch);
}
BENCHMARK(ListBatch)
    ->ArgsProduct({{1, 0}, {0, 1}})
    ->ArgNames({"service", "json"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// What the command adds to the node layer, told apart: each file read, parsed in its own layout,
// bound and listed through the listings, with nothing printed.
void OpenAndListBatchWithoutTheCommand(benchmark::State& state) {
  const Layout layout = state.range(0) ? Layout::Service : Layout::Specified;
  const Batch& batch = TypicalBatch(layout);
  for (auto _ : state) {
    for (const std::string& file : batch.files) {
      const auto root = binding::BindDocument<query_documents::TXMLConsultarNfseRpsResposta>(
          binding::ParseDocument(files::ReadFileBytes(file), layout),
          query_documents::ResponseRootName, query_documents::ResponseNamespace);
      benchmark::DoNotOptimize(listings::ListQueryResponse(*root));
    }
  }
  ReportBatch(state, batch);
}
BENCHMARK(OpenAndListBatchWithoutTheCommand)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("service")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The floor: read each file, parse it with the options its layout parses with, and visit every
// element once.
void ParseAndWalkBatchFloor(benchmark::State& state) {
  const Layout layout = state.range(0) ? Layout::Service : Layout::Specified;
  const Batch& batch = TypicalBatch(layout);
  xmlInitParser();
  for (auto _ : state) {
    for (const std::string& file : batch.files)
      benchmark::DoNotOptimize(benchmarks::ParseAndVisit(file, layout));
  }
  ReportBatch(state, batch);
}
BENCHMARK(ParseAndWalkBatchFloor)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("service")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
