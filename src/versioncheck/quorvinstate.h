// The texts the plug-in keeps from one entry call to the end of its dialog.
#pragma once

#include <QString>

#include <string>

// The texts are Windows-1252 bytes. They keep their last values between calls (an address of an earlier
// newer version stays until a later check finds another), as the buttons read them from here.
struct QuorvinState {
    std::string currentVersion;
    std::string applicationId;
    std::string versionFileAddress;
    // Why versionFileAddress is empty, when the built-in address cannot be formed.
    QString addressProblem;
    std::string tempFileName;
    std::string downloadAddress;
    std::string homepageAddress;
};
