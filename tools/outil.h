#pragma once
// What the build-time tools share: the kernel started on settings of their own.
class QTemporaryDir;

// Starts the kernel with a settings file in `maison`, never the user's, so that what a tool
// writes does not depend on who builds it; messages go to stderr. False if the file cannot
// be written.
bool DemarreNoyauOutil(const QTemporaryDir &maison);
