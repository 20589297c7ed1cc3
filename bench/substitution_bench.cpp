// The placeholder substitution of generation (ApplySubstitutions, with the steps an item's snippet and
// the file-wide pass run) over a large buffer at growing line lengths, against a plain copy of the
// same lines in the same iteration.
// The lines are made of the shipped set "Navigation"'s own snippet lines, put one after another as a
// template written on one line has them. The buffer size stays the same while the lines get longer
// and hold proportionally more placeholders, so the cost per byte stays flat when substitution is
// linear in the line length and grows with it when every replacement restarts its search from the
// beginning of the line.
#include "benchclock.h"
#include "benchcores.h"
#include "benchdocument.h"
#include "ccolor.h"
#include "hwhtml.h"
#include "preparedsnippet.h"
#include "snippetcache.h"
#include "substitution.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t kBufferSize = 8U << 20U;

const std::filesystem::path& templatesFolder() {
    static const std::filesystem::path folder = std::filesystem::path(PAVONET_SOURCE_DIR) / "templates";
    return folder;
}

// Which of the set's snippet lines a line is made of.
enum class Material {
    ItemLines,   // the item snippets' lines, each with two or three item placeholders
    HeaderLines, // the header's and footer's lines that hold a placeholder
    PlainLines,  // the header's and footer's lines without any "$" or CR
};

std::string unitOf(Material material) {
    const std::vector<std::string> itemSnippets{"sub_MenuPoint.txt", "nav_MenuPoint.txt", "sub_MPParent.txt",
                                                "nav_MPParent.txt",  "sub_MPOpen.txt",    "nav_MPOpen.txt"};
    const std::vector<std::string> frameSnippets{"Header.txt", "Footer.txt"};
    const std::vector<std::string>& names = material == Material::ItemLines ? itemSnippets : frameSnippets;
    const SnippetCache snippets(templatesFolder() / "Navigation", names);
    std::string unit;
    for (const std::string& name : names) {
        for (const std::string& line : snippets.Lines(name)) {
            const bool wanted = material == Material::PlainLines ? !MayChange(line) : MayChange(line);
            if (wanted) {
                unit += line;
            }
        }
    }
    if (unit.empty()) {
        throw std::runtime_error("the set \"Navigation\" gave no snippet lines");
    }
    return unit;
}

std::vector<std::string> makeLines(Material material, std::size_t lineLength) {
    std::string unit = unitOf(material);
    if (material == Material::ItemLines) {
        // The snippets' lines begin with markup; begun at the first placeholder, even the
        // shortest line holds one for the steps to replace.
        const std::size_t placeholder = unit.find("$Link");
        if (placeholder != std::string::npos) {
            std::rotate(unit.begin(), unit.begin() + static_cast<std::ptrdiff_t>(placeholder), unit.end());
        }
    }
    std::string line;
    while (line.size() < lineLength) {
        line += unit;
    }
    line.resize(lineLength);
    return std::vector<std::string>(kBufferSize / lineLength, line);
}

// The steps of an item's snippet, in generation's order, with the values of a second-level item.
std::vector<Substitution> itemSteps() {
    std::string first;
    std::string rest;
    ThwHTML::SplitFirstLetter("Thema 3", first, rest);
    return {
        {"$LinkIDHref$", "menu_child12,3.htm"},
        {"$LinkTarget$", "_self"},
        {"$Link$", "bereich12/thema3.htm"},
        {"$Linkname$", "Thema 3"},
        {"$LinkID$", "child12,3"},
        {"$FirstLetter$", first},
        {"$RestLetter$", rest},
    };
}

// The file-wide steps in generation's order (colours, texts, "$FileName$", "$CurrentFilename$", the
// collapse of line breaks, the variables), from a document set up as a site using "Navigation"
// would be. One text holds an empty line, so that the collapse has runs to shrink.
std::vector<Substitution> fileWideSteps() {
    BenchDocument d(templatesFolder());
    ThwHTML& document = d.document;
    const TColor colors[ThwHTML::kColorCount] = {0x00333333, 0x00F8F6F4, 0x00AD5C0B, 0x00AA5500,
                                                 0x00551A8B, 0x00004080, 0x000000C0};
    for (int index = 1; index <= ThwHTML::kColorCount; ++index) {
        document.SetColor(index, colors[index - 1]);
    }
    const char* texts[ThwHTML::kStringCount] = {"Unsere Seiten",
                                                "Verdana, sans-serif",
                                                "1rem",
                                                "Verdana",
                                                ".95em",
                                                ".5rem",
                                                "bilder/hintergrund.png",
                                                "<hr>\r\n\r\n<p class=\"hint\">Alle Bereiche</p>"};
    for (int index = 1; index <= ThwHTML::kStringCount; ++index) {
        document.SetStringValue(index, texts[index - 1]);
    }
    document.ApplyTemplateVarList("Navigation");
    for (int index = 0; index < document.Variables().Count(); ++index) {
        document.Variables().SetValue(index, index == 0 ? "18rem" : "#AA5500");
    }

    std::vector<Substitution> steps;
    for (int index = 1; index <= ThwHTML::kColorCount; ++index) {
        steps.push_back({document.GetColorPlaceholder(index), ColorToHtml(document.GetColor(index), true)});
    }
    for (int index = 1; index <= ThwHTML::kStringCount; ++index) {
        steps.push_back({document.GetStringPlaceholder(index), document.GetStringValue(index)});
    }
    steps.push_back({"$FileName$", "menu.htm"});
    steps.push_back({"$CurrentFilename$", "menu_child12.htm"});
    steps.push_back({"\r\n\r\n", "\r\n"});
    for (int index = 0; index < document.Variables().Count(); ++index) {
        const VarEntry& variable = document.Variables().Entry(index);
        steps.push_back({"$" + variable.Name + "$", variable.Data.Value});
    }
    return steps;
}

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The substitution rule done literally: after every replacement a fresh search from the start of
// the line, the letters A-Z compared without regard to case. Its cost per byte grows with the line
// length; it also tells whether the measured function gives the rule's text.
void restartFromTheBeginning(std::vector<std::string>& lines, const std::vector<Substitution>& steps) {
    const auto sameLetter = [](char left, char right) { return lowerAscii(left) == lowerAscii(right); };
    for (std::string& line : lines) {
        for (const Substitution& step : steps) {
            for (;;) {
                const auto found =
                    std::search(line.begin(), line.end(), step.Search.begin(), step.Search.end(), sameLetter);
                if (found == line.end()) {
                    break;
                }
                line.replace(found, found + static_cast<std::ptrdiff_t>(step.Search.size()),
                             step.Replacement);
            }
        }
    }
}

// Largest line on which the literal rule is run once as a check before measuring.
constexpr std::size_t kLargestCheckedLine = 16U << 10U;

// False, with the benchmark stopped, when substitution gives another text than the literal rule or
// (for lines that hold placeholders) changes nothing.
bool givesTheRulesText(benchmark::State& state, const std::string& line,
                       const std::vector<Substitution>& steps, bool mustChange) {
    if (line.size() > kLargestCheckedLine) {
        return true;
    }
    std::vector<std::string> measured{line};
    ApplySubstitutions(measured, steps);
    std::vector<std::string> expected{line};
    restartFromTheBeginning(expected, steps);
    if (measured != expected) {
        state.SkipWithError("the substitution differs from the literal rule");
        return false;
    }
    if (mustChange && measured.front() == line) {
        state.SkipWithError("the lines hold no placeholder the steps replace");
        return false;
    }
    return true;
}

template <typename Substitute>
void measure(benchmark::State& state, const std::vector<std::string>& original, Substitute substitute) {
    double copySeconds = 0;
    double substituteSeconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        std::vector<std::string> lines = original;
        benchmark::DoNotOptimize(lines.data());
        benchmark::ClobberMemory();
        const double copy = secondsSince(start);

        start = std::chrono::steady_clock::now();
        substitute(lines);
        benchmark::DoNotOptimize(lines.data());
        benchmark::ClobberMemory();
        const double work = secondsSince(start);

        copySeconds += copy;
        substituteSeconds += work;
        state.SetIterationTime(work);
    }
    const double bytes = static_cast<double>(state.iterations()) * static_cast<double>(kBufferSize);
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
    state.counters["ratio_to_copy"] = substituteSeconds / copySeconds;
    state.counters["ns_per_byte"] = substituteSeconds * 1e9 / bytes;
    state.counters["copy_ns_per_byte"] = copySeconds * 1e9 / bytes;
    state.counters["cores"] = usableCores();
}

void measureSubstitution(benchmark::State& state, Material material, const std::vector<Substitution>& steps) {
    const auto original = makeLines(material, static_cast<std::size_t>(state.range(0)));
    if (!givesTheRulesText(state, original.front(), steps, material != Material::PlainLines)) {
        return;
    }
    measure(state, original, [&](std::vector<std::string>& lines) { ApplySubstitutions(lines, steps); });
}

// An item's snippet lines with the item's seven steps, as each item of a generation is substituted.
void BM_ItemSubstitution(benchmark::State& state) {
    measureSubstitution(state, Material::ItemLines, itemSteps());
}

// The header's placeholder lines with the file-wide steps, as every line of a file that may change
// is substituted once the file is put together.
void BM_FileWideSubstitution(benchmark::State& state) {
    measureSubstitution(state, Material::HeaderLines, fileWideSteps());
}

// Lines without "$" or CR with the file-wide steps: the cost of passing over what no step can change.
void BM_FileWideSubstitutionNoPlaceholder(benchmark::State& state) {
    measureSubstitution(state, Material::PlainLines, fileWideSteps());
}

// For comparison only: the item lines and steps of BM_ItemSubstitution under the literal rule.
void BM_RestartFromTheBeginningReference(benchmark::State& state) {
    const std::vector<Substitution> steps = itemSteps();
    measure(state, makeLines(Material::ItemLines, static_cast<std::size_t>(state.range(0))),
            [&](std::vector<std::string>& lines) { restartFromTheBeginning(lines, steps); });
}

// The item snippets of "Navigation" substituted for one item after another, as generation does:
// through the snippets prepared once (PreparedSnippet, the path generation takes) against step by
// step (a copy of the snippet's lines and ApplySubstitutions), both in the same iteration and
// checked to give the same lines. Generation keeps the prepared path only while it pays here.
void BM_PreparedItemSnippet(benchmark::State& state) {
    const std::vector<std::string> names{"sub_MenuPoint.txt", "nav_MenuPoint.txt", "sub_MPParent.txt",
                                         "nav_MPParent.txt",  "sub_MPOpen.txt",    "nav_MPOpen.txt"};
    const SnippetCache snippets(templatesFolder() / "Navigation", names);
    const std::vector<Substitution> steps = itemSteps();
    std::vector<std::string_view> searches;
    std::vector<std::string_view> values;
    for (const Substitution& step : steps) {
        searches.push_back(step.Search);
        values.push_back(step.Replacement);
    }
    std::vector<std::unique_ptr<PreparedSnippet>> prepared;
    for (const std::string& name : names) {
        prepared.push_back(std::make_unique<PreparedSnippet>(snippets.Lines(name), searches));
        std::vector<std::string> stepwise = snippets.Lines(name);
        ApplySubstitutions(stepwise, steps);
        if (prepared.back()->Substitute(values) != stepwise) {
            state.SkipWithError("the prepared snippet differs from the substitution step by step");
            return;
        }
    }
    const auto items = static_cast<std::size_t>(state.range(0));
    double preparedSeconds = 0;
    double stepwiseSeconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        for (std::size_t item = 0; item < items; ++item) {
            const PreparedSnippet& snippet = *prepared[item % prepared.size()];
            std::vector<std::string> lines = snippet.Substitute(values);
            benchmark::DoNotOptimize(lines.data());
        }
        benchmark::ClobberMemory();
        const double preparedTime = secondsSince(start);

        start = std::chrono::steady_clock::now();
        for (std::size_t item = 0; item < items; ++item) {
            std::vector<std::string> lines = snippets.Lines(names[item % names.size()]);
            ApplySubstitutions(lines, steps);
            benchmark::DoNotOptimize(lines.data());
        }
        benchmark::ClobberMemory();
        const double stepwiseTime = secondsSince(start);

        preparedSeconds += preparedTime;
        stepwiseSeconds += stepwiseTime;
        state.SetIterationTime(preparedTime);
    }
    const double substituted = static_cast<double>(state.iterations()) * static_cast<double>(items);
    state.counters["ratio_to_step_by_step"] = preparedSeconds / stepwiseSeconds;
    state.counters["ns_per_item"] = preparedSeconds * 1e9 / substituted;
    state.counters["step_by_step_ns_per_item"] = stepwiseSeconds * 1e9 / substituted;
    state.counters["cores"] = usableCores();
}

} // namespace

BENCHMARK(BM_PreparedItemSnippet)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ItemSubstitution)
    ->RangeMultiplier(4)
    ->Range(64, 256 << 10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FileWideSubstitution)
    ->RangeMultiplier(4)
    ->Range(64, 256 << 10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FileWideSubstitutionNoPlaceholder)
    ->RangeMultiplier(4)
    ->Range(64, 256 << 10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_RestartFromTheBeginningReference)
    ->RangeMultiplier(4)
    ->Range(64, 64 << 10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
