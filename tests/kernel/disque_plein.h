#pragma once
// Two ways to make a file write fail the way a full disk does, after the file was opened
// and with data still in the writer's buffer.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

// While it lives, no file of this process may grow beyond `octets` bytes: a write past
// the limit fails (EFBIG). Runs everywhere, without privileges.
class LimiteTailleFichiers {
public:
    explicit LimiteTailleFichiers(rlim_t octets)
    {
        getrlimit(RLIMIT_FSIZE, &avant_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN); // the error instead of the signal
        rlimit r = avant_;
        r.rlim_cur = octets;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~LimiteTailleFichiers()
    {
        setrlimit(RLIMIT_FSIZE, &avant_);
        std::signal(SIGXFSZ, signal_);
    }
    LimiteTailleFichiers(const LimiteTailleFichiers &) = delete;
    LimiteTailleFichiers &operator=(const LimiteTailleFichiers &) = delete;

private:
    rlimit avant_{};
    void (*signal_)(int) = SIG_DFL;
};

// A tiny tmpfs mounted on `dossier` (root only), unmounted when it goes.
class PetitTmpfs {
public:
    explicit PetitTmpfs(const QString &dossier) : dossier_(dossier)
    {
        if (geteuid() != 0 || !QDir().mkpath(dossier))
            return;
        monte_ = QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                                             QStringLiteral("-o"), QStringLiteral("size=64k"),
                                                             QStringLiteral("tmpfs"), dossier}) == 0;
    }
    ~PetitTmpfs()
    {
        if (monte_)
            QProcess::execute(QStringLiteral("umount"), {dossier_});
    }
    PetitTmpfs(const PetitTmpfs &) = delete;
    PetitTmpfs &operator=(const PetitTmpfs &) = delete;

    bool monte() const { return monte_; }

    // Fills what is left of the file system with one file.
    void remplit() const
    {
        QFile f(dossier_ + QStringLiteral("/remplissage"));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray bloc(4096, 'x');
        while (f.write(bloc) > 0) {
        }
        while (f.write("x", 1) > 0) { // the last partial block
        }
    }

private:
    QString dossier_;
    bool monte_ = false;
};
