// Importing a sitemap of 50,000 addresses (the most one file may hold) into a document, against
// cat of the same file (read through one reused buffer and written to /dev/null) in the same
// iteration, and the time of the import alone.
#include "benchclock.h"
#include "benchcores.h"
#include "benchdocument.h"
#include "benchfolder.h"
#include "importbuilder.h"
#include "menuimport.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

constexpr int kUrls = 50000;

// A site of 50 sections of 10 topics of 100 pages each, listed as sitemaps list them: every page
// of a section after the section's own page, each address with its last modification date.
std::filesystem::path writeSitemap(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / "sitemap.xml";
    std::ofstream out(path, std::ios::binary);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<urlset xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\">\n";
    int written = 0;
    for (int section = 1; written < kUrls; ++section) {
        for (int topic = 1; topic <= 10 && written < kUrls; ++topic) {
            for (int page = 1; page <= 100 && written < kUrls; ++page, ++written) {
                out << "  <url>\n    <loc>https://www.example.org/bereich-" << section << "/thema-" << topic
                    << "/seite-" << page << ".html</loc>\n    <lastmod>2026-11-0" << (page % 9 + 1)
                    << "</lastmod>\n  </url>\n";
            }
        }
    }
    out << "</urlset>\n";
    return path;
}

// What cat does: read through one buffer, write to /dev/null.
std::size_t catFile(const std::filesystem::path& path) {
    static std::array<char, 128 * 1024> buffer;
    const int in = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const int out = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    std::size_t total = 0;
    ssize_t count = 0;
    while ((count = ::read(in, buffer.data(), buffer.size())) > 0) {
        if (::write(out, buffer.data(), static_cast<std::size_t>(count)) != count) {
            throw std::runtime_error("short write to /dev/null");
        }
        total += static_cast<std::size_t>(count);
    }
    ::close(in);
    ::close(out);
    return total;
}

void BM_ImportSitemap50000(benchmark::State& state) {
    const BenchFolder folder;
    const std::filesystem::path sitemap = writeSitemap(folder.path());
    ImportOptions options;
    options.kind = SourceKind::Sitemap;
    double importSeconds = 0;
    double catSeconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        BenchDocument d;
        const ImportedMenu menu = ImportMenu(sitemap, options);
        BuildImportedMenu(menu.items, d.document);
        benchmark::DoNotOptimize(d.tree.Count());
        const double import = secondsSince(start);
        start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(catFile(sitemap));
        catSeconds += secondsSince(start);
        importSeconds += import;
        state.SetIterationTime(import);
    }
    const auto fileSize = static_cast<double>(std::filesystem::file_size(sitemap));
    state.SetBytesProcessed(static_cast<std::int64_t>(fileSize * static_cast<double>(state.iterations())));
    state.counters["urls"] = kUrls;
    state.counters["file_bytes"] = fileSize;
    state.counters["ratio_to_cat"] = importSeconds / catSeconds;
    state.counters["cores"] = usableCores();
}

} // namespace

BENCHMARK(BM_ImportSitemap50000)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
