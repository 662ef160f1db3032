#pragma once
// What the CSV fuzzer does with one input, shared with the test that replays its seed corpus:
// the bytes read as an RF and as an IP map file against the list database, whose maps hold
// the channels Seed_CSV_List puts there.
#include "shell/Session.h"

#include <QByteArray>
#include <QString>

namespace tavro::fuzzing {

// The list database's maps before any input: RF channel 1 and IP channel 2, so that files
// meet channels of the other map.
void Seed_CSV_List(Session& s);

struct CsvExercise {
    QString verdict; // "rf: <n> rows | <m> faults; ip: ..."
    QString finding; // a promise broken (empty when none)
};

// Beyond not crashing, these promises are checked for each map: faults come in line order,
// each on a line from 1 on, and a file with faults gives no rows; the rows of a file without
// faults have channels 0 to 999, each once and none of the other map, and encode as TLX
// entries; and those rows written as a file and read again give the same file.
CsvExercise Exercise_CSV_Input(Session& s, const QByteArray& input);

} // namespace tavro::fuzzing
