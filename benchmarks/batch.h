#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "nfse/commands.h"

// A batch of files the command-line benchmarks run over, and what they share in reporting it.
namespace benchmarks {

inline constexpr int kBatchFiles = 10000;

// kBatchFiles copies of one document in a folder of their own, each with its own invoice number
// in place of the first ">123<"; removed with the object.
struct Batch {
  std::filesystem::path folder;
  std::vector<std::string> files;
  std::int64_t bytes = 0;

  Batch() = default;
  Batch(std::string_view name, const std::string& xml) {
    folder = std::filesystem::temp_directory_path() /
             (std::string(name) + "-" + std::to_string(std::random_device()()));
    std::filesystem::create_directories(folder);
    const std::string number = ">123<";
    const std::size_t at = xml.find(number);
    for (int i = 0; i < kBatchFiles; ++i) {
      const std::string text = xml.substr(0, at) + ">" + std::to_string(100000 + i) + "<" +
                               xml.substr(at + number.size());
      const std::filesystem::path path = folder / ("response-" + std::to_string(i) + ".xml");
      std::ofstream(path, std::ios::binary) << text;
      files.push_back(path.string());
      bytes += static_cast<std::int64_t>(text.size());
    }
  }
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;
  Batch& operator=(Batch&& other) noexcept {
    std::swap(folder, other.folder);
    std::swap(files, other.files);
    std::swap(bytes, other.bytes);
    return *this;
  }
  ~Batch() {
    std::error_code ec;
    if (!folder.empty()) std::filesystem::remove_all(folder, ec);
  }
};

// The bytes and files a run went through, as rates.
inline void ReportBatch(benchmark::State& state, const Batch& batch) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * batch.bytes);
  state.counters["files"] =
      benchmark::Counter(kBatchFiles, benchmark::Counter::kIsIterationInvariantRate);
}

// Output that goes nowhere, written all the same.
class Discard : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// Runs the command line `args` for as long as the benchmark runs, its output discarded; a run
// that does not succeed ends the benchmark with an error.
inline void RunCommand(benchmark::State& state, const std::vector<std::string>& args) {
  Discard discard;
  std::ostream out(&discard);
  std::ostringstream err;
  std::istringstream in;
  for (auto _ : state) {
    if (nfse::Run(args, {in, out, err}) != nfse::kSucceeded) state.SkipWithError("a file failed");
  }
}

}  // namespace benchmarks
