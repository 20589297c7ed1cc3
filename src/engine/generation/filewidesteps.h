// The file-wide substitution steps of a generation: the document's colours and texts, the file
// names, the collapse of line breaks and the variables, in the order in which they are replaced.
#pragma once

#include "substitution.h"

#include <cstddef>
#include <string>
#include <vector>

class ThwHTML;

// Every value is in the loaded set's output encoding. current is the name of the file being
// built ("$CurrentFilename$"), mainFile the main file's ("$FileName$").
std::vector<Substitution> FileWideSteps(const ThwHTML& document, const std::string& mainFile,
                                        const std::string& current);

// Where "$CurrentFilename$" stands among the steps: the steps after it do not depend on the file.
std::size_t CurrentFileStep();
