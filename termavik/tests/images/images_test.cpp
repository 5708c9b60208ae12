#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include <algorithm>
#include <vector>

#include "framework/resourceimages.h"
#include "tables/resource.h"
#include "tables/shelltables.h"
#include "tests/support/qstring_print.h"

namespace {

// Pixels compared in one format, so that only colours and transparency count.
QImage Pixels(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage FileImage(const char* name) {
    return Pixels(QImage(QStringLiteral(TERMAVIK_IMAGES_DIR "/") + QLatin1String(name)));
}

struct ImagesTest : ::testing::Test {
    ResourceTable table;
    ImagesTest() { LoadTermavikResources(table); }
};

// What the program shows is what the image files hold, read as files, so that
// they stay images an image editor opens: the toolbar strip, the window icon
// (whose arrays are made from the PNG files that are also installed and shown
// in the About box) and the document icon.
TEST_F(ImagesTest, ProgramImagesAreTheFilesInTheSourceTree) {
    struct Case {
        const ImageSource& loaded;
        std::vector<const char*> files;
    };
    const std::vector<ImageSource>& app = table.icons.at(IDR_MAINFRAME);
    const std::vector<ImageSource>& doc = table.icons.at(IDR_TERMAVTYPE);
    ASSERT_EQ(app.size(), 2u);
    ASSERT_EQ(doc.size(), 2u);
    const Case cases[] = {
        {table.toolbars.at(IDR_MAINFRAME).bitmap, {"toolbar.xpm"}},
        {app[0], {"termavik-16.png"}},
        {app[1], {"termavik-32.png"}},
        {doc[0], {"document-16.xpm"}},
        {doc[1], {"document-32.xpm"}},
    };
    for (const Case& c : cases) {
        const QImage loaded = Pixels(LoadImage(c.loaded).toImage());
        ASSERT_FALSE(loaded.isNull());
        for (const char* file : c.files) {
            const QImage expected = FileImage(file);
            ASSERT_FALSE(expected.isNull()) << file;
            EXPECT_EQ(loaded.size(), expected.size()) << file;
            EXPECT_TRUE(loaded == expected) << file;
        }
    }
}

// The strip holds one image per button, in button order: as many images as
// buttons, none of them blank and no two alike, so a strip cut at the wrong
// width or a missing picture shows.
TEST_F(ImagesTest, ToolbarStripHasOneDistinctImagePerButton) {
    const ToolBarDef& bar = table.toolbars.at(IDR_MAINFRAME);
    const int buttons = static_cast<int>(
        std::count_if(bar.buttons.begin(), bar.buttons.end(), [](int id) { return id != 0; }));
    const QImage strip = Pixels(LoadImage(bar.bitmap).toImage());
    ASSERT_EQ(strip.size(), QSize(bar.buttonImage.width * buttons, bar.buttonImage.height));
    std::vector<QImage> images;
    for (int k = 0; k < buttons; ++k) {
        const QImage image =
            strip.copy(k * bar.buttonImage.width, 0, bar.buttonImage.width, bar.buttonImage.height);
        bool inked = false;
        for (int y = 0; y < image.height() && !inked; ++y)
            for (int x = 0; x < image.width() && !inked; ++x)
                inked = qAlpha(image.pixel(x, y)) != 0;
        EXPECT_TRUE(inked) << "button image " << k;
        for (const QImage& earlier : images)
            EXPECT_FALSE(image == earlier) << "button image " << k;
        images.push_back(image);
    }
}

}  // namespace
