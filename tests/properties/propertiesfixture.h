#pragma once
// Settings in a temporary folder and graph pages with functions, shared by
// the property dialog tests.
#include <QDir>
#include <QListWidget>
#include <QSettings>
#include <QTemporaryDir>

#include "document/uvographwidget.h"
#include "properties/namedchild.h"

struct SettingsSandbox
{
    SettingsSandbox()
    {
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
        QSettings().clear();
    }
    QString fileName() const { return QSettings().fileName(); }
    QTemporaryDir dir;
};

// Replaces the page's functions by these texts; the function i gets a pen
// colour of its own so tests can tell which style a function took.
inline void setFunctions(UvoGraphWidget &graph, const QStringList &texts, int boundaries = 0)
{
    graph.functions.clear();
    for (int i = 0; i < texts.size() + boundaries; ++i) {
        UvoFunction5 f;
        f.plane = &graph.plane;
        f.options = graph.options.functionOptions[i % 10];
        f.options.equationText = i < texts.size() ? texts[i] : QStringLiteral("y<%1").arg(i);
        f.options.pen.setColor(QColor(10 * i, 100, 200));
        f.automaticBoundary = i >= texts.size();
        graph.functions.append(f);
    }
}

inline QStringList functionTexts(const UvoGraphWidget &graph)
{
    QStringList texts;
    for (const UvoFunction5 &f : graph.functions)
        texts << f.options.equationText;
    return texts;
}

inline void selectPage(QWidget *dialog, const QString &name)
{
    auto *tree = child<QListWidget>(dialog, "tree");
    for (int row = 0; row < tree->count(); ++row)
        if (tree->item(row)->text() == name)
            tree->setCurrentRow(row);
}
