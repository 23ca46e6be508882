#pragma once
// Shared pieces of the output and link tests: a window started in process
// with its own settings and temp folder, and small file helpers.
#include "app/mirell.h"
#include "document/uvographiccollection.h"
#include "document/uvographwidget.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class LinksFixture
{
public:
    QTemporaryDir home;

    // The program's resources loaded, settings in the fixture's folder,
    // TMPDIR its "temp" sub-folder.
    void setUp()
    {
        Q_INIT_RESOURCE(app);
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.filePath(QStringLiteral("settings")));
        QDir().mkpath(tempFolder());
        qputenv("TMPDIR", tempFolder().toLocal8Bit());
    }

    QString tempFolder() const { return home.filePath(QStringLiteral("temp")); }
    QString temp(const QString &name) const { return tempFolder() + QLatin1Char('/') + name; }
    QString file(const QString &name) const { return home.filePath(name); }

    static void clearSettings()
    {
        QSettings settings;
        settings.clear();
        settings.sync();
    }

    static std::unique_ptr<Mirell> window(const QStringList &args = {})
    {
        auto w = std::make_unique<Mirell>();
        w->setArguments(QStringList{QStringLiteral("Mirell")} + args);
        w->init();
        return w;
    }

    static void addFunction(UvoGraphWidget *page, const QString &text)
    {
        UvoFunction5 f(&page->plane);
        f.options.equationText = text;
        page->functions.append(f);
        page->SetAllChange(true);
        page->setModified(true);
    }

    // A document of the given functions, one page each, written by a window.
    static bool writeDocument(const QString &path, const QStringList &functions)
    {
        auto w = window();
        for (int i = 0; i < functions.size(); ++i) {
            if (i > 0)
                w->newGraphic();
            addFunction(w->currentPage(), functions.at(i));
        }
        return w->saveDocument(path);
    }

    static QByteArray bytesOf(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static bool writeBytes(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }

    // Lays the page out by painting the window once.
    static void paint(Mirell *w)
    {
        w->resize(700, 560);
        w->show();
        QTest::qWaitForWindowExposed(w);
        w->collection->grab();
    }
};
