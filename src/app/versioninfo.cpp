// The program's version information, which the version-check library reads from the running
// program file: NUL-terminated "Name=Value" strings in the section ".fileversioninfo", ended by an
// empty string.

#ifndef PAVONET_VERSION
#define PAVONET_VERSION "2.5.0.0"
#endif

// The literal's own terminating NUL after the final "\0" gives the empty string that ends the list.
[[gnu::used, gnu::section(".fileversioninfo")]] static const char kVersionInformation[] =
    "CompanyName=Harlowe Software\0"
    "FileDescription=Pavonet menu editor\0"
    "FileVersion=" PAVONET_VERSION "\0"
    "InternalName=pavonet\0"
    "LegalCopyright=Copyright (C) Harlowe Software\0"
    "OriginalFilename=pavonet\0"
    "ProductName=Pavonet\0"
    "ProductVersion=" PAVONET_VERSION "\0";
