#pragma once
// What the fuzz targets do with one input, shared with the test that replays their seed
// corpora. The format target (tlx_format_fuzz) takes the bytes through the checks, the dump,
// every decoder and every text form, without a database. The import target
// (tlx_import_fuzz) takes them as an opened TLX file through the contents listing, its words
// and Copy All into an empty configuration list, and writes the list again.
#include "shell/Session.h"

#include <QByteArray>
#include <QSet>
#include <QString>

namespace tavro::fuzzing {

struct Exercise {
    QString verdict; // what became of the input, one line
    QString finding; // a promise broken (empty when none)
};

// The channel entries that already went through their round trip without a finding (the
// packet type, then the entry's bytes). A fuzzer keeps one from input to input, so that a large
// map pays only for the entries a mutation changed: a round trip depends on the bytes alone.
struct EntryMemo {
    QSet<QByteArray> seen;
    static constexpr qsizetype kMostEntries = 200000; // forgotten all at once beyond this
};

// The format alone: the checks and the dump of the bytes, then every complete packet through
// its decoders and text forms. Beyond not crashing, the promise checked is that every text
// form settles: written back as bytes and read again, it is written as the same bytes (for
// profile and setup payloads the packet's own bytes come back). `s` only carries the file image; no database is opened.
// Verdict: "rejected: <title>" or "accepted, <n> packets".
Exercise Exercise_TLX_Format(Session& s, const QByteArray& input);
// The same, skipping the channel entries `memo` holds and adding those that pass.
Exercise Exercise_TLX_Format_Remembering(Session& s, const QByteArray& input, EntryMemo& memo);

// The import: the bytes as an opened TLX file, listed and copied into an empty configuration
// list, the list written again. Verdict: "rejected: <title>", "accepted, not written" or
// "accepted, written <n> bytes". Beyond not crashing, three promises are checked: the
// contents in words hold no control character (whatever bytes the file brought into them)
// and equal themselves when compared; what Copy All put into the list is written as a file
// that the checks accept; and copying that file again and writing it gives the same bytes.
Exercise Exercise_TLX_Input(Session& s, const QByteArray& input);

// The same bytes with every complete packet given its right checksum, so that mutations
// reach the listing and copying behind the checks.
QByteArray With_Good_Checksums(QByteArray bytes);

} // namespace tavro::fuzzing
