// The CSV fuzzer's seed corpus replayed through the fuzzer's own exercise: no seed breaks a
// promise, and each gives the verdict it was chosen for.
#include "fuzz/CsvExercise.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <map>

using namespace tavro;

// Every file in the corpus folder, in name order, goes through the same exercise the CSV fuzzer
// uses. The exercise must report no finding, and each seed must give the verdict listed for it.
TEST(CsvCorpus, EverySeedKeepsThePromisesWithItsVerdict)
{
    test::AppFolder app;
    fuzzing::Seed_CSV_List(app.session());
    const std::map<QString, QString> verdicts{
        {"empty.csv", "rf: 1 faults; ip: 1 faults"},
        {"ip-export.csv", "rf: 4 faults; ip: 2 rows"},
        {"ip-faults.csv", "rf: 4 faults; ip: 10 faults"},
        {"misplaced-quote.csv", "rf: 1 faults; ip: 5 faults"},
        {"notes-column.csv", "rf: 2 rows; ip: 4 faults"},
        {"rf-export.csv", "rf: 3 rows; ip: 5 faults"},
        {"rf-faults.csv", "rf: 4 faults; ip: 8 faults"},
        {"rf-999-channels.csv", "rf: 999 rows; ip: 5 faults"},
        {"rf-semicolon-bom.csv", "rf: 2 faults; ip: 6 faults"},
        {"unclosed-quote.csv", "rf: 1 faults; ip: 5 faults"},
    };
    const QDir corpus(QStringLiteral(TAVRO_CSV_CORPUS_DIR));
    QStringList seen;
    for (const QString& name : corpus.entryList(QDir::Files, QDir::Name)) {
        SCOPED_TRACE(name.toStdString());
        QFile f(corpus.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const fuzzing::CsvExercise e = fuzzing::Exercise_CSV_Input(app.session(), f.readAll());
        EXPECT_EQ(e.finding, QString());
        // A seed file with no listed verdict fails here, and the message prints the verdict it
        // gave, so it can be added.
        ASSERT_TRUE(verdicts.count(name) > 0) << "a seed without a verdict here: " << e.verdict.toStdString();
        EXPECT_EQ(e.verdict, verdicts.at(name));
        seen << name;
    }
    // Matching counts show that every listed seed is also present in the folder.
    EXPECT_EQ(seen.size(), static_cast<qsizetype>(verdicts.size()));
}
