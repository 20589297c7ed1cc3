// The file-wide substitution steps of a generation.
#include "filewidesteps.h"

#include "hwhtml.h"

namespace {

constexpr std::size_t kCurrentFileStep = ThwHTML::kColorCount + ThwHTML::kStringCount + 1;

} // namespace

std::size_t CurrentFileStep() {
    return kCurrentFileStep;
}

std::vector<Substitution> FileWideSteps(const ThwHTML& document, const std::string& mainFile,
                                        const std::string& current) {
    const OutputEncoding encoding = document.GetOutputEncoding();
    std::vector<Substitution> steps;
    steps.reserve(kCurrentFileStep + 2 + static_cast<std::size_t>(document.Variables().Count()));
    for (int index = 1; index <= ThwHTML::kColorCount; ++index) {
        steps.push_back({document.GetColorPlaceholder(index), ColorToHtml(document.GetColor(index), true)});
    }
    for (int index = 1; index <= ThwHTML::kStringCount; ++index) {
        steps.push_back({document.GetStringPlaceholder(index), document.GetStringValue(index)});
    }
    steps.push_back({"$FileName$", mainFile});
    steps.push_back({"$CurrentFilename$", current});
    // Runs of line breaks that substituted values brought into a line shrink to one; the
    // variables come after this, so empty lines inside their values stay.
    steps.push_back({"\r\n\r\n", "\r\n"});
    for (int index = 0; index < document.Variables().Count(); ++index) {
        // An entry with an empty name (the variables page accepts one) stands for "$$".
        const VarEntry& variable = document.Variables().Entry(index);
        steps.push_back({"$" + variable.Name + "$", variable.Data.Value});
    }
    if (encoding != OutputEncoding::Windows1252) {
        for (Substitution& step : steps) {
            step.Replacement = ToOutputEncoding(step.Replacement, encoding);
        }
    }
    return steps;
}
