// A long series chain is written as one path, piece after piece, without one stack frame per
// element: run in a thread whose stack is 1 MB, where the old recursion overflowed at about
// 2,000 resistors (fewer under the sanitizers).
#include "dipole.h"
#include "ecrivains.h"
#include "lien.h"
#include "noyau_fixture.h"

#include <pthread.h>

namespace {

struct Travail {
    QStringList (*ecrit)();
    QStringList lignes;
};

void *Lance(void *p)
{
    auto *t = static_cast<Travail *>(p);
    t->lignes = t->ecrit();
    return nullptr;
}

// Runs the writer in a thread with a 1 MB stack and returns its lines.
QStringList EcritAvecPetitePile(QStringList (*ecrit)())
{
    Travail t{ecrit, {}};
    pthread_attr_t attributs;
    pthread_attr_init(&attributs);
    pthread_attr_setstacksize(&attributs, 1 << 20);
    pthread_t fil;
    const int erreur = pthread_create(&fil, &attributs, Lance, &t);
    pthread_attr_destroy(&attributs);
    if (erreur != 0)
        return {QStringLiteral("thread not started")};
    pthread_join(fil, nullptr);
    return t.lignes;
}

} // namespace

using ChaineLongue = NoyauTest;

TEST_F(ChaineLongue, SeriesChainWrittenWithoutDeepRecursion)
{
    constexpr int n = 6000;
    TDipole *precedent = nullptr;
    for (int i = 0; i < n; ++i) {
        auto *d = ajoute(TDipole::CreateSimple());
        d->FPointF = TPointF(100.f + 80 * i, 100);
        if (precedent) {
            auto *l = ajoute(new Tlien);
            l->Debut = precedent, l->BorneDebut = 2, l->Fin = d, l->BorneFin = 1;
        }
        precedent = d;
    }
    for (auto [ecrit, piece] : {std::pair{&ImageCircuitikz, "to [R"}, std::pair{&ImageIEC, "to [resistor"}}) {
        const QStringList lignes = EcritAvecPetitePile(ecrit);
        ASSERT_EQ(lignes.size(), 3) << lignes.join('\n').left(200).toStdString(); // begin, one path, end
        EXPECT_EQ(lignes[1].count(QLatin1String(piece)), n);
        EXPECT_TRUE(lignes[1].startsWith(QStringLiteral("\\draw  (0,0.5) to ["))) << lignes[1].left(60).toStdString();
        EXPECT_TRUE(lignes[1].endsWith(QStringLiteral("(11999,0.5)  ;"))) << lignes[1].right(60).toStdString();
    }
}

