// Validating a batch of 10,000 typical query responses in one process, beside a floor timed in
// the same run: libxml2 parsing the same files' bytes with the options the check parses with and
// visiting every element once. The responses are valid ones, as the service returns them: an
// invoice with its values, parties and signature; each file its own invoice number. Both sides
// read each file with the checked read. Report the ratio of CheckBatch to ParseAndWalkBatchFloor.

#include <benchmark/benchmark.h>
#include <libxml/parser.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "benchmarks/batch.h"
#include "benchmarks/libxml2_floor.h"
#include "checks/checks.h"
#include "checks/tests/samples.h"
#include "nfse/nfse.h"

namespace {

using benchmarks::Batch;
using benchmarks::ReportBatch;

const Batch& TypicalBatch() {
  static const Batch batch("nfse-validate-batch", checks::testing::QueryResponse());
  return batch;
}

// Each file read and checked against the built-in schemas, with the warnings beyond them.
void CheckBatch(benchmark::State& state) {
  const Batch& batch = TypicalBatch();
  (void)checks::Schemas::BuiltIn();  // compiled once per process, before the clock runs
  for (auto _ : state) {
    for (const std::string& file : batch.files) {
      if (!checks::CheckFile(file).Valid()) state.SkipWithError("a file was found invalid");
    }
  }
  ReportBatch(state, batch);
}
BENCHMARK(CheckBatch)->Unit(benchmark::kMillisecond)->UseRealTime();

// `nfse validate FILE...` over the batch, its verdict lines written and discarded.
void ValidateCommandBatch(benchmark::State& state) {
  const Batch& batch = TypicalBatch();
  std::vector<std::string> args = {"validate"};
  args.insert(args.end(), batch.files.begin(), batch.files.end());
  benchmarks::RunCommand(state, args);
  ReportBatch(state, batch);
}
BENCHMARK(ValidateCommandBatch)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: read each file, parse it as the check parses it, and visit every element once.
void ParseAndWalkBatchFloor(benchmark::State& state) {
  const Batch& batch = TypicalBatch();
  xmlInitParser();
  for (auto _ : state) {
    for (const std::string& file : batch.files)
      benchmark::DoNotOptimize(benchmarks::ParseAndVisit(file, binding::Layout::Service));
  }
  ReportBatch(state, batch);
}
BENCHMARK(ParseAndWalkBatchFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
