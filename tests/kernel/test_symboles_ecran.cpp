// Every screen symbol at angle 0 against its recorded table (tests/kernel/symboles/*.txt):
// swapped battery plates, a switch blade drawn down or a missing inner box all show.
#include "noyau_fixture.h"
#include "symboles/symboles.h"

#include <QFile>
#include <map>

namespace {
// The blocks of a table by model name, comments left out.
std::map<QString, QStringList> Blocs(const QString &table)
{
    std::map<QString, QStringList> blocs;
    QString nom;
    for (const QString &l : table.split(QLatin1Char('\n'))) {
        if (l.startsWith(QLatin1Char('#')) || l.isEmpty())
            continue;
        if (l.startsWith(QLatin1Char('[')))
            blocs[nom = l];
        else
            blocs[nom] << l;
    }
    return blocs;
}
} // namespace

class SymbolesEcran : public NoyauTest, public ::testing::WithParamInterface<const char *> {};

TEST_P(SymbolesEcran, EveryModelDrawsItsRecordedCalls)
{
    const QString famille = QLatin1String(GetParam());
    QFile f(QStringLiteral(VOLTA_SYMBOLES) + QLatin1Char('/') + famille + QStringLiteral(".txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    const auto attendu = Blocs(QString::fromUtf8(f.readAll()));
    const auto obtenu = Blocs(symboles::Table(famille));
    for (const auto &[nom, lignes] : obtenu) {
        const auto a = attendu.find(nom);
        if (a == attendu.end()) {
            ADD_FAILURE() << nom.toStdString() << " is not in " << famille.toStdString() << ".txt";
            continue;
        }
        EXPECT_EQ(lignes.join(QLatin1Char('\n')).toStdString(), a->second.join(QLatin1Char('\n')).toStdString())
            << nom.toStdString() << " of " << famille.toStdString()
            << ".txt (if the change is meant: build and run `symboles_ecran tests/kernel/symboles`)";
    }
    EXPECT_EQ(attendu.size(), obtenu.size()) << famille.toStdString() << ".txt has blocks no model draws";
}

INSTANTIATE_TEST_SUITE_P(Familles, SymbolesEcran, ::testing::ValuesIn(symboles::Familles));
