// The texts of pavonet-cli in the user's language, from the message table, in UTF-8.
#pragma once

#include "language.h"
#include "message.h"

#include <string>
#include <vector>

// The language of this run, chosen once from the environment as gettext chooses.
Language cliLanguage();

// The table's text for id in the run's language, UTF-8, with its %1, %2, ... filled from parts
// (UTF-8 too).
std::string cliText(MessageId id, const std::vector<std::string>& parts = {});

// A message formed in the run's language, UTF-8; its fixed parts must be UTF-8.
std::string cliText(const Message& message);
