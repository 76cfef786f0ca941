#include "reports/picture_folder.h"
#include "ui/widgets/pictures.h"

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using namespace korvent::ui;

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void folderOfTheProgram();
    void folderFromTheEnvironment();
    void missingPictureShowsNothing();
};

void PicturesTest::folderOfTheProgram() {
    qunsetenv("KORVENT_PICTURES");
    QCOMPARE(picturePath(QStringLiteral("1TRAM.bmp")),
             QString::fromStdString(korvent::picturePath("1TRAM.bmp").string()));
}

void PicturesTest::folderFromTheEnvironment() {
    QTemporaryDir folder;
    QPixmap picture(4, 3);
    picture.fill(Qt::red);
    QVERIFY(picture.save(QDir(folder.path()).filePath(QStringLiteral("30min.bmp")), "BMP"));
    qputenv("KORVENT_PICTURES", folder.path().toUtf8());

    QLabel label;
    showPicture(label, QStringLiteral("30min.bmp"));
    QCOMPARE(label.pixmap().size(), QSize(4, 3));
    qunsetenv("KORVENT_PICTURES");
}

void PicturesTest::missingPictureShowsNothing() {
    QTemporaryDir folder;
    qputenv("KORVENT_PICTURES", folder.path().toUtf8());
    QLabel label(QStringLiteral("antes"));
    showPicture(label, QStringLiteral("Aneg0.bmp"));
    QVERIFY(label.pixmap().isNull());
    QVERIFY(label.text().isEmpty());
    QVERIFY(loadPicture(QStringLiteral("Aneg0.bmp")).isNull());
    qunsetenv("KORVENT_PICTURES");
}

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
