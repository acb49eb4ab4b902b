#include "app/MainViewModel.h"
#include "shell/MainWindow.h"

#include <QApplication>
#include <QEventLoop>
#include <QSessionManager>

#include <cstdio>
#include <cstdlib>

namespace {
bool hasDisplay() {
    auto set = [](const char *name) {
        const char *value = std::getenv(name);
        return value && *value;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}
} // namespace

int main(int argc, char **argv) {
    if (!hasDisplay()) {
        std::fprintf(stderr, "brushwick: no display found; run it under a virtual display with "
                             "`xvfb-run -a %s`, or use brushwick-cli\n", argv[0]);
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brushwick"));
    QApplication::setOrganizationName(QStringLiteral("Brushwick"));
    QApplication::setApplicationVersion(QStringLiteral(BRUSHWICK_VERSION));

    app::MainViewModel viewModel(engine::Locations::fromEnvironment());
    shell::MainWindow window(viewModel);
    window.show();
    // Logging out is a quit: a trash batch stops and rolls back before the session ends.
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &viewModel, [&](QSessionManager &) {
        window.close();
        QEventLoop loop;
        viewModel.whenTrashIdle(&loop, [&loop] { loop.quit(); });
        loop.exec();
    });
    viewModel.refreshInstalledApps();
    return application.exec();
}
