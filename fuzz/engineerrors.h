// What the fuzz targets let pass: only the failures the engine itself reports to the user.
#pragma once

#include "errors.h"

// Runs work and tells whether it finished (true) or failed with one of the engine's own
// failures, FileError, FormatError or ConversionError (false). These are what the project, INI
// and version file readers throw on purpose, each with its message. Anything else escapes, so
// that libFuzzer reports it: a std::out_of_range, std::length_error or std::bad_alloc from an
// absurd size is a fault even where the real caller catches everything to show a message.
template <typename Work>
bool FinishesOrFailsAsEngine(Work&& work) {
    try {
        work();
        return true;
    } catch (const FileError&) {
    } catch (const FormatError&) {
    } catch (const ConversionError&) {
    }
    return false;
}
