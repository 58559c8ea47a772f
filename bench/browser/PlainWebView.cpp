// The yardstick: a plain Qt program that shows one QWebEngineView with a page from a file, in
// a window at a given place and size, and nothing else.
//   plain_web_view X,Y,WIDTH,HEIGHT PAGE
#include <QApplication>
#include <QUrl>
#include <QWebEngineView>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int x = 0, y = 0, width = 0, height = 0;
    if (argc != 3 || std::sscanf(argv[1], "%d,%d,%d,%d", &x, &y, &width, &height) != 4) {
        std::fprintf(stderr, "usage: plain_web_view X,Y,WIDTH,HEIGHT PAGE\n");
        return 2;
    }
    QWebEngineView view;
    view.setGeometry(x, y, width, height);
    view.load(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[2])));
    view.show();
    return app.exec();
}
