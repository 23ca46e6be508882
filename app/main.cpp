// The program's entry point: one main window, its start-up sequence, the
// first-run interview and the event loop.
#include "app/mirell.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(app);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/Mirell/UvoGraph.png")));
    Mirell window;
    window.init();
    if (window.exitCode())
        return *window.exitCode();
    window.show();
    window.runInterview();
    return app.exec();
}
