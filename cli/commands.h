#pragma once

#include <QStringList>

// The sub-commands of `vek`; each takes the arguments after its name and returns normally
// on success or throws CommandError.
void runSeal(const QStringList& arguments);
void runInspect(const QStringList& arguments);
void runVerify(const QStringList& arguments);
void runExtract(const QStringList& arguments);
