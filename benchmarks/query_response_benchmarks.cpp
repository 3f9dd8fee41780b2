// Opening a query response and reading every value of its listing, beside a floor: libxml2 alone
// reading the same file the same way, parsing it with the same options and visiting every
// element once. And the peak memory of each, for a response of 100,000 return messages.

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "benchmarks/libxml2_floor.h"
#include "files/files.h"
#include "listings/query.h"
#include "query_documents/query_documents.h"
#include "query_documents/tests/complete_response.h"

namespace {

namespace fs = std::filesystem;

// A response of `messages` return messages, written once per run to a file of its own.
fs::path ResponseFile(std::int64_t messages) {
  const fs::path path = fs::temp_directory_path() / ("query-response-" + std::to_string(messages) +
                                                     "-" + std::to_string(::getpid()) + ".xml");
  std::ofstream(path, std::ios::binary) << query_documents::testing::CompleteResponseXml(messages);
  return path;
}

void SetBytes(benchmark::State& state, const fs::path& path) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(fs::file_size(path)));
}

// What Orvane's response Abrir does without its window: open the file and list every value, the
// 80 of the invoice and three per return message.
void OpenAndList(const fs::path& path) {
  const auto root = query_documents::OpenConsultarNfseRpsResposta(path.u16string());
  benchmark::DoNotOptimize(listings::ListQueryResponse(*root));
}

// The floor: read the file as the node layer does, parse it with its options, visit every
// element once.
void ParseAndWalk(const fs::path& path) {
  benchmark::DoNotOptimize(benchmarks::ParseAndVisit(path, binding::Layout::Specified));
}

// The node layer's share of it: open the file and read each value the listing shows through the
// typed readers, every one reached from the root again, with no listing made of them.
void OpenAndReadEveryValue(const fs::path& path) {
  const auto root = query_documents::OpenConsultarNfseRpsResposta(path.u16string());
  benchmark::DoNotOptimize(query_documents::testing::InvoiceListing(*root));
  const std::int32_t count = root->ListaMensagemRetorno()->Count();
  for (std::int32_t i = 0; i < count; ++i) {
    benchmark::DoNotOptimize(root->ListaMensagemRetorno()->ItemAt(i)->Codigo());
    benchmark::DoNotOptimize(root->ListaMensagemRetorno()->ItemAt(i)->Mensagem());
    benchmark::DoNotOptimize(root->ListaMensagemRetorno()->ItemAt(i)->Correcao());
  }
}

// `work` on a response of state.range(0) return messages: 3 (a typical response, a few KB) or
// 100,000.
void OnAResponse(benchmark::State& state, void (*work)(const fs::path&)) {
  const fs::path path = ResponseFile(state.range(0));
  for (auto _ : state) work(path);
  SetBytes(state, path);
  fs::remove(path);
}
BENCHMARK_CAPTURE(OnAResponse, ReadEveryValue, &OpenAndReadEveryValue)
    ->Arg(3)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OnAResponse, List, &OpenAndList)
    ->Arg(3)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OnAResponse, Floor, &ParseAndWalk)
    ->Arg(3)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

// What a run of this program alone does with a file, for its peak memory: "idle" (nothing),
// "floor", "read" or "listed".
void RunAlone(std::string_view what, const fs::path& path) {
  if (what == "floor") ParseAndWalk(path);
  if (what == "read") OpenAndReadEveryValue(path);
  if (what == "listed") OpenAndList(path);
}

// The peak resident memory, in KiB, of this program started again to do only `what` with the
// file: a process of its own, so that nothing an earlier benchmark left in the heap counts. The
// process tells its own peak (VmHWM), which unlike the system's count for a child does not start
// from its parent's.
double PeakKiB(const char* what, const fs::path& path) {
  const std::string command =
      fs::read_symlink("/proc/self/exe").string() + " --alone=" + what + " '" + path.string() + "'";
  std::unique_ptr<FILE, decltype(&::pclose)> run(::popen(command.c_str(), "r"), &::pclose);
  double peak = -1;
  if (!run || std::fscanf(run.get(), "%lf", &peak) != 1) return -1;
  return peak;
}

// This process's peak resident memory so far, in KiB.
long OwnPeakKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
  return -1;
}

// Peak memory of opening the response and reading every value, and of listing it, against the
// floor's, each beyond what the program holds when it does nothing: counters "floor", "read" and
// "listed" (KiB), and the ratios "read/floor" and "listed/floor".
void PeakMemoryOfAListedResponse(benchmark::State& state) {
  const fs::path path = ResponseFile(state.range(0));
  double floor = 0;
  double read = 0;
  double listed = 0;
  for (auto _ : state) {
    const double idle = PeakKiB("idle", path);
    floor = PeakKiB("floor", path) - idle;
    read = PeakKiB("read", path) - idle;
    listed = PeakKiB("listed", path) - idle;
  }
  state.counters["floor"] = floor;
  state.counters["read"] = read;
  state.counters["listed"] = listed;
  state.counters["read/floor"] = read / floor;
  state.counters["listed/floor"] = listed / floor;
  fs::remove(path);
}
BENCHMARK(PeakMemoryOfAListedResponse)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  constexpr std::string_view kAlone = "--alone=";
  if (argc == 3 && std::string_view(argv[1]).starts_with(kAlone)) {
    RunAlone(std::string_view(argv[1]).substr(kAlone.size()), argv[2]);
    std::printf("%ld\n", OwnPeakKiB());
    return 0;
  }
  xmlInitParser();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
