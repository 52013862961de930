// The pictures vexlor-cli render and the gallery make are the window's own views: a model
// opened in the window, drawn after "&Reset to Standard" with "Battle (Standard)", and the
// core's software pictures of the same state agree pixel for pixel but for the edges, where
// OpenGL's rasterisation rules and the core's may put a pixel on either side.
#include "GuiTestSupport.h"

#include "app/MainWindowState.h"
#include "views/PictureFixture.h"
#include "views/ViewPicture.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace vexlor;
using namespace vexlor::test;

namespace {

QImage ToImage(const Picture& p) {
    QImage image(p.width, p.height, QImage::Format_RGB888);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const auto c = p.At(x, y);
            image.setPixelColor(x, y, QColor(c[0], c[1], c[2]));
        }
    return image;
}

// Pixels that differ by more than `tolerance` in some channel.
int DifferentPixels(const QImage& a, const QImage& b, int tolerance) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            if (std::abs(p.red() - q.red()) > tolerance || std::abs(p.green() - q.green()) > tolerance ||
                std::abs(p.blue() - q.blue()) > tolerance)
                ++n;
        }
    return n;
}

// A picture where every differing pixel is red on the window's picture greyed out, to see
// where the two disagree.
QImage Differences(const QImage& window, const QImage& core, int tolerance) {
    QImage out = window.convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const QColor p = window.pixelColor(x, y), q = core.pixelColor(x, y);
            const bool differs = std::abs(p.red() - q.red()) > tolerance ||
                                 std::abs(p.green() - q.green()) > tolerance ||
                                 std::abs(p.blue() - q.blue()) > tolerance;
            const int grey = qGray(p.rgb()) / 2 + 64;
            out.setPixelColor(x, y, differs ? QColor(255, 0, 0) : QColor(grey, grey, grey));
        }
    return out;
}

}  // namespace

class RenderMatchTest : public QObject {
    Q_OBJECT
private slots:
    void CorePicturesMatchTheWindowsViews() {
        struct ColourCase {
            const char* name;
            const char* option;
            ColorOption colors;
        };
        const ColourCase colourCases[] = {{"vertex", "optColor(0)", ColorOption::Vertex},
                                          {"polygon", "optColor(1)", ColorOption::Polygon}};
        struct ViewCase {
            const char* control;
            const char* name;
            ViewArea area;
        };
        const ViewCase viewCases[] = {{"picOutput", "3d", ViewArea::Output},
                                      {"picFront", "front", ViewArea::Front},
                                      {"picSide", "side", ViewArea::Side},
                                      {"picTop", "top", ViewArea::Top}};
        // Colours within this many steps are the same colour: the two interpolate the
        // corners' colours with different rounding.
        const int tolerance = 12;

        TempDir dir;
        auto w = StartWindow();
        OpenThroughMenu(*w, dir.Write("octahedron.p", OctahedronFile().Bytes()));
        auto* combo = w->findChild<QComboBox*>("Combo1");
        QVERIFY(combo);
        combo->setCurrentIndex(0);
        QCOMPARE(combo->currentText(), QString("Battle (Standard)"));
        QTest::mouseClick(w->findChild<QPushButton*>("cmdReset"), Qt::LeftButton);

        Model model = w->State().model;
        const ViewState view = ViewStateForPreset(BattleStandardPreset());
        for (const ColourCase& cc : colourCases) {
            QTest::mouseClick(w->findChild<QRadioButton*>(cc.option), Qt::LeftButton);
            QVERIFY(w->State().Options.optColor == cc.colors);
            LetTick(200);
            DisplayOptions options;
            options.optColor = cc.colors;
            for (const ViewCase& vc : viewCases) {
                const QString name = QStringLiteral("render-%1-%2").arg(vc.name, cc.name);
                const QImage window = Grab(*w, vc.control).convertToFormat(QImage::Format_RGB888);
                const QImage core = ToImage(PictureOfView(vc.area, model, view, ViewColors{}, options));
                QVERIFY(window.save(ArtifactPath(name + "-window.png")));
                QVERIFY(core.save(ArtifactPath(name + "-core.png")));
                QCOMPARE(core.size(), window.size());
                QVERIFY(Differences(window, core, tolerance).save(ArtifactPath(name + "-differences.png")));
                // A few edge pixels may fall either way where a triangle's edge crosses a
                // pixel centre exactly, but no whole line may: an axis one pixel off is
                // more than a tenth of the view's width plus height.
                const int differing = DifferentPixels(window, core, tolerance);
                const int allowed = (window.width() + window.height()) / 10;
                qInfo("%s: %d pixels differ (at most %d may)", qPrintable(name), differing, allowed);
                QVERIFY2(differing <= allowed, qPrintable(QStringLiteral("%1: %2 pixels differ, at most %3 may")
                                                              .arg(name)
                                                              .arg(differing)
                                                              .arg(allowed)));
                // And the model is in the picture: it differs from the empty view.
                const QImage empty = ToImage(PictureOfView(vc.area, Model{}, view, ViewColors{}, options));
                QVERIFY2(DifferentPixels(window, empty, tolerance) > window.width() * window.height() / 500, qPrintable(name));
            }
        }
    }
};

VEXLOR_GUI_TEST_MAIN(RenderMatchTest)
#include "RenderMatchTest.moc"
