#pragma once
// What the fuzzer does with one input, shared with the test that replays the seed corpus:
// the bytes as an opened TLX file through the checks, the dump, the contents listing and
// Copy All into an empty configuration list, and the list written again.
#include "shell/Session.h"

#include <QByteArray>
#include <QString>

namespace tavro::fuzzing {

struct Exercise {
    QString verdict; // "rejected: <title>", "accepted, not written" or "accepted, written <n> bytes"
    QString finding; // a promise broken (empty when none): see Exercise_TLX_Input
};

// Runs `input` through the path above. Beyond not crashing, two promises are checked: what
// Copy All put into the list is written as a file that the checks accept, and copying that
// file again and writing it gives the same bytes.
Exercise Exercise_TLX_Input(Session& s, const QByteArray& input);

// The same bytes with every complete packet given its right checksum, so that mutations
// reach the listing and copying behind the checks.
QByteArray With_Good_Checksums(QByteArray bytes);

} // namespace tavro::fuzzing
