// A syntax error in the first bytes of a JSON document, found before the whole document is read.
#pragma once

#include "jsondocument.h"

#include <optional>
#include <string_view>

// The syntax error that the whole document, which begins with prefix, is sure to have: one the
// parser meets before the prefix's last few bytes, where nothing that follows can change it (a
// JSON parser decides at the first byte that cannot continue what came before). Nothing when the
// prefix is a valid beginning, or when its fault may only come from being cut. The byte counts as
// JsonSyntaxError's does, so a message about it is the one a read of the whole text gives.
std::optional<JsonSyntaxError> SureSyntaxErrorOfPrefix(std::string_view prefix, bool prefixIsWhole);
