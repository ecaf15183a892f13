#pragma once

#include <QString>

// The `vek` tool's exit statuses; scripts tell the failures apart by them.
enum class ExitCode {
    Ok = 0,
    Failure = 1,       // anything not listed below
    Usage = 2,         // bad command line
    MissingInput = 3,  // an input file or folder is missing or unreadable
    BadContainer = 4,  // a header or registration record that cannot be read, or an unsafe path in it
    BadData = 5,       // wrong key or tampered data: a digest, the cipher or gzip disagrees
    Unwritable = 6,    // the output cannot be written
};

// A failure the tool reports as one line with its own exit status.
struct CommandError {
    ExitCode code;
    QString message;
};
