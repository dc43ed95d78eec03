// The program entry: the toolkit, then the kernel, then the main window and its event loop.
#include "voltau.h"

#include <QScreen>

int main(int argc, char **argv)
{
    TApplicationVolta application(argc, argv);
    InitialiseNoyau();
    LiePlateformeNoyau();
    int resultat = 0;
    {
        TvoltaMainForm voltaMainForm;
        if (const QScreen *ecran = voltaMainForm.screen())
            voltaMainForm.AjusteAEcran(ecran->availableGeometry());
        voltaMainForm.showNormal();
        resultat = application.exec();
    }
    FinaliseNoyau();
    return resultat;
}
