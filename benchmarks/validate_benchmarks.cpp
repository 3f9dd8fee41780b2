// Validating a batch of 10,000 typical query responses in one process, beside a floor timed in
// the same run: libxml2 parsing the same files' bytes with the options the check parses with and
// visiting every element once. The responses are valid ones, as the service returns them: an
// invoice with its values, parties and signature; each file its own invoice number. Both sides
// read each file with the checked read. Report the ratio of CheckBatch to ParseAndWalkBatchFloor.

#include <benchmark/benchmark.h>
#include <libxml/parser.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "benchmarks/libxml2_floor.h"
#include "checks/checks.h"
#include "checks/tests/samples.h"
#include "nfse/nfse.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFiles = 10000;

struct Batch {
  fs::path folder;
  std::vector<std::string> files;
  std::int64_t bytes = 0;

  ~Batch() {
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
};

const Batch& TypicalBatch() {
  static Batch batch;
  if (!batch.files.empty()) return batch;
  batch.folder =
      fs::temp_directory_path() / ("nfse-validate-batch-" + std::to_string(std::random_device()()));
  fs::create_directories(batch.folder);
  const std::string xml = checks::testing::QueryResponse();
  const std::string number = ">123<";
  const std::size_t at = xml.find(number);
  for (int i = 0; i < kFiles; ++i) {
    const std::string text =
        xml.substr(0, at) + ">" + std::to_string(100000 + i) + "<" + xml.substr(at + number.size());
    const fs::path path = batch.folder / ("response-" + std::to_string(i) + ".xml");
    std::ofstream(path, std::ios::binary) << text;
    batch.files.push_back(path.string());
    batch.bytes += static_cast<std::int64_t>(text.size());
  }
  return batch;
}

void Report(benchmark::State& state, const Batch& batch) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * batch.bytes);
  state.counters["files"] =
      benchmark::Counter(kFiles, benchmark::Counter::kIsIterationInvariantRate);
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
  Report(state, batch);
}
BENCHMARK(CheckBatch)->Unit(benchmark::kMillisecond)->UseRealTime();

// Output that goes nowhere, written all the same.
class Discard : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// `nfse validate FILE...` over the batch, its verdict lines written and discarded.
void ValidateCommandBatch(benchmark::State& state) {
  const Batch& batch = TypicalBatch();
  std::vector<std::string> args = {"validate"};
  args.insert(args.end(), batch.files.begin(), batch.files.end());
  Discard discard;
  std::ostream out(&discard);
  std::ostringstream err;
  std::istringstream in;
  for (auto _ : state) {
    if (nfse::Run(args, {in, out, err}) != nfse::kSucceeded) state.SkipWithError("a file failed");
  }
  Report(state, batch);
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
  Report(state, batch);
}
BENCHMARK(ParseAndWalkBatchFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
