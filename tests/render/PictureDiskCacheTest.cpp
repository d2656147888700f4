/*
 * Checks which rasterised pictures are kept on disk, when a kept file is believed, and how the
 * folder is held under its size limit. Most tests tell a disk hit from a fresh raster by colour:
 * the source draws red, so a green raster is planted under the same key and the middle of the next
 * frame shows which one was used. Tests reach the files through PictureDiskCache objects of their
 * own on the folder that the renderer uses. The fixture installs the preferences that give the
 * renderer this folder, and takes them away again at the end.
 */
#include "render/PictureDiskCache.h"

#include "platform/PreferenceStore.h"
#include "platform/Prefs.h"
#include "render/PictureCache.h"
#include "render/SpriteRenderer.h"

#include "RenderTest.h"

namespace cv {
namespace {

using test::Red;
using test::RenderTest;
using test::Rgb;

constexpr const char* Picture = "pictures/red.svg";
constexpr float Units = 15.0f;   // 300 pixels a side: large enough to be kept on disk
constexpr int Pixels = 300;
// A colour the source never gives, so seeing it proves that the pixels came from disk.
constexpr Rgb Green{0, 255, 0};

/// Preferences in a folder of their own, so rasterised pictures are kept in its "pictures" folder.
class PictureDiskCacheTest : public RenderTest {
protected:
    PictureDiskCacheTest() {
        store.Open(prefs.Path());
        Prefs::Install(&store);
    }
    // The installed pointer must be withdrawn here, before the members are destroyed, or Prefs
    // would be left pointing at a dead store.
    ~PictureDiskCacheTest() override { Prefs::Install(nullptr); }

    std::filesystem::path Folder() const { return prefs.Path() / "pictures"; }
    /// Vector art is asked for by its longer side only.
    std::filesystem::path KeptFile() const { return PictureDiskCache(Folder()).FileFor(Picture, Pixels, 0); }
    std::string Source() const { return test::ReadBytes(data_.Path() / Picture); }

    /// The centre pixel with the picture over the whole view, loaded afresh: the renderer keeps
    /// pictures at a size only while a sprite holds them.
    Rgb CentreWith(float units = Units) {
        SceneObject& o = engine.CreateObject("cover");
        o.AddComponent<SpriteRenderer>(Picture, Vec2{units, units});
        const Rgb centre = PixelAfterFrame(100, 50);
        engine.Destroy(o);
        // The sprite must be gone before the next call, or that call could be answered from memory
        // and say nothing about the disk.
        Step();
        return centre;
    }
    /// Keeps a picture of one colour on disk as if `source` had been rasterised.
    void Keep(const std::string& source, uint32_t argb) {
        PictureDiskCache cache(Folder());
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_TRUE(cache.Store(Picture, Pixels, 0, source,
                                {Pixels, Pixels, std::vector<uint32_t>(std::size_t{Pixels} * Pixels, argb)}));
    }
    bool KeptIsValidFor(const std::string& source) const {
        // A cache object made for this one call has to find the picture in the folder. No value
        // comes back when the file is missing or does not fit the source.
        return PictureDiskCache(Folder()).Load(Picture, Pixels, 0, source).has_value();
    }

    // Declared before the store, so it is destroyed after it and the folder outlives the store
    // that was opened in it.
    test::TempFolder prefs;
    PreferenceStore store;
};

TEST_F(PictureDiskCacheTest, ALargePictureIsKeptAndFoundAgainBySize) {
    EXPECT_EQ(CentreWith(), Red);
    EXPECT_TRUE(KeptIsValidFor(Source())) << "rasterised once, kept beside the preferences";
    Keep(Source(), 0xff00ff00);  // green on disk for the same source: a hit shows green
    EXPECT_EQ(CentreWith(), Green) << "loaded from disk, not rasterised";
    // 16 units are 320 pixels, so the green file kept for 300 does not apply.
    EXPECT_EQ(CentreWith(Units + 1.0f), Red) << "another size is another file";
    EXPECT_EQ(CentreWith(2.0f), Red);
    EXPECT_FALSE(std::filesystem::exists(PictureDiskCache(Folder()).FileFor(Picture, 40, 0)))
        << "small pictures rasterise faster than they load";
}

TEST_F(PictureDiskCacheTest, AChangedOrDamagedFileIsRefusedAndRasterisedAgain) {
    struct Case {
        const char* what;
        bool sourceEdited;  // the file was made from an older source
        void (*spoil)(const std::filesystem::path& file);
    };
    // Each case starts from a green file written anew, so the cases do not depend on their order.
    // Accepting the spoilt file would show its contents in place of red.
    const Case cases[] = {
        {"the source changed", true, [](const std::filesystem::path&) {}},
        {"cut short", false,
         [](const std::filesystem::path& f) { std::filesystem::resize_file(f, std::filesystem::file_size(f) - 7); }},
        {"a pixel flipped", false,
         [](const std::filesystem::path& f) {
             std::string bytes = test::ReadBytes(f);
             // The file's length and beginning stay as they were, so only a check that covers the
             // pixels can notice this.
             bytes[bytes.size() - 1] ^= 0x40;  // the last word is a pixel
             test::WriteBytes(f, bytes);
         }},
        {"a longer file", false, [](const std::filesystem::path& f) { test::WriteBytes(f, test::ReadBytes(f) + "x"); }},
        {"not a picture", false, [](const std::filesystem::path& f) { test::WriteBytes(f, "CVPX but nothing else"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Keep(c.sourceEdited ? Source() + "<!-- before an edit -->" : Source(), 0xff00ff00);
        c.spoil(KeptFile());
        EXPECT_EQ(CentreWith(), Red) << "refused: the picture is rasterised from its source";
        EXPECT_TRUE(KeptIsValidFor(Source())) << "and the file is written anew";
    }
}

TEST_F(PictureDiskCacheTest, PicturesAtTheirOwnOrABucketedSizeAreKeptToo) {
    test::WriteBytes(data_.Path() / "pictures/big.svg",
                     R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="300" viewBox="0 0 16 16">)"
                     R"(<rect width="16" height="16" fill="#ff0000"/></svg>)");
    Renderer& renderer = window->GetRenderer();
    const PictureDiskCache cache(Folder());
    ASSERT_TRUE(renderer.Picture("pictures/big.svg"));
    // A size of 0 by 0 in the file's key stands for the picture's own size, here 300 by 300.
    EXPECT_TRUE(std::filesystem::exists(cache.FileFor("pictures/big.svg", 0, 0))) << "at its own size";
    ASSERT_TRUE(renderer.Picture("pictures/big.svg", 290, 290));
    // The file is looked up by the bucket's size and not by the 290 asked for, with 0 for the
    // other side as for all vector art.
    const int bucket = PictureCache::Bucket(290);
    EXPECT_TRUE(std::filesystem::exists(cache.FileFor("pictures/big.svg", bucket, 0))) << "bucketed";
}

/// A side-by-side square of pixels no run shortens.
PictureDiskCache::Raster Noise(int side) {
    PictureDiskCache::Raster raster{side, side, std::vector<uint32_t>(std::size_t(side) * std::size_t(side))};
    // The side is part of the seed, so rasters of different sizes start from different values. The
    // unsigned arithmetic wraps around, which is well defined.
    uint32_t x = 12345u + static_cast<uint32_t>(side);
    for (uint32_t& p : raster.argb) p = x = x * 1664525u + 1013904223u;
    return raster;
}

// Counts the folder's direct entries and throws if the folder does not exist, so something must
// have been stored first.
std::uintmax_t FolderBytes(const std::filesystem::path& folder) {
    std::uintmax_t total = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) total += entry.file_size();
    return total;
}

TEST_F(PictureDiskCacheTest, TheFolderStaysUnderItsSizeAndKeepsTheLatest) {
    const std::uintmax_t oneFile = std::uintmax_t{256} * 256 * 4;
    // Room for four files but not five. At the end sides 256, 263, 264 and 265 take 1,098,504
    // bytes of pixels, under the limit of 1,179,648; side 262 would bring them to 1,373,080.
    PictureDiskCache cache(Folder(), 4 * oneFile + oneFile / 2);
    const std::string source = Source();
    for (int side = 256; side < 266; ++side) {
        ASSERT_TRUE(cache.Store(Picture, side, 0, source, Noise(side)));
        EXPECT_LE(FolderBytes(Folder()), 4 * oneFile + oneFile / 2) << side;
        // This load is also what keeps side 256 in the folder: it renews its last use each round,
        // so the next store drops an older one.
        ASSERT_TRUE(cache.Load(Picture, 256, 0, source)) << "the first, used again, stays";
    }
    for (int side = 263; side < 266; ++side) EXPECT_TRUE(cache.Load(Picture, side, 0, source)) << side;
    EXPECT_FALSE(cache.Load(Picture, 262, 0, source)) << "the least recently used went";
}

TEST_F(PictureDiskCacheTest, OneColourIsKeptInRuns) {
    constexpr int Side = 512;
    PictureDiskCache cache(Folder());
    ASSERT_TRUE(cache.Store(Picture, Side, 0, Source(), {Side, Side, std::vector<uint32_t>(Side * Side, 0xff102030u)}));
    // Written out in full, the 512 by 512 pixels would take 1,048,576 bytes.
    EXPECT_LT(std::filesystem::file_size(cache.FileFor(Picture, Side, 0)), 100u);
    const std::optional<PictureDiskCache::Raster> back = cache.Load(Picture, Side, 0, Source());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->argb, std::vector<uint32_t>(Side * Side, 0xff102030u));
}

TEST_F(PictureDiskCacheTest, AFolderThatCannotBeWrittenLeavesPicturesDrawn) {
    // A plain file at that path keeps the folder from being created, so neither of the two sizes
    // drawn below can be stored.
    test::WriteBytes(Folder(), "a file where the folder would go");
    EXPECT_EQ(CentreWith(), Red);
    EXPECT_EQ(CentreWith(Units + 1.0f), Red);
    EXPECT_EQ(errors.size(), 1u) << "said once";
}

TEST_F(PictureDiskCacheTest, WithoutAPreferenceFolderNothingIsKept) {
    // Undoes the fixture's install, so the renderer has no folder to keep pictures in although the
    // temporary one still exists.
    Prefs::Install(nullptr);
    EXPECT_EQ(CentreWith(), Red);
    EXPECT_FALSE(std::filesystem::exists(Folder()));
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace cv
