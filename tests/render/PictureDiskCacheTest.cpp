/*
 * Checks that rasterised pictures are kept on disk beside the preferences, found again for the
 * same source and size, and refused when the kept file is stale or damaged. The fixture installs a
 * preference store in a temporary folder; tests then either draw through a sprite and read back
 * pixels, or open a PictureDiskCache on the same folder and call it directly. Green is planted on
 * disk for sources that hold no green, so a drawn pixel tells a disk hit from a fresh raster.
 * Opening a cache can itself remove files, so the order of storing, spoiling and opening matters.
 */
#include "render/PictureDiskCache.h"

#include <chrono>
#include <cstring>
#include <functional>

#include "platform/PreferenceStore.h"
#include "platform/Prefs.h"
#include "render/PictureCache.h"
#include "render/SpriteRenderer.h"

#include "RenderTest.h"
#include "support/HostileFiles.h"

namespace cv {
namespace {

using test::Blue;
using test::Red;
using test::RenderTest;
using test::Rgb;

constexpr const char* Picture = "pictures/red.svg";
constexpr float Units = 15.0f;   // 300 pixels a side: large enough to be kept on disk
// Has to agree with Units at the test view's 20 pixels a unit: 15 x 20 = 300. Change one without
// the other and KeptFile names a file the renderer does not write.
constexpr int Pixels = 300;
constexpr Rgb Green{0, 255, 0};
// Red on the left, blue on the right, twice as wide as high: drawn over the whole view at 300 x 150
// pixels, so its sides swapped or a wrong raster show.
constexpr const char* Wide = "pictures/wide.svg";
constexpr int WideHeight = Pixels / 2;
// Opaque green with alpha in the top byte; on screen it reads back as Green, which neither test
// picture contains.
constexpr uint32_t GreenArgb = 0xff00ff00;
constexpr std::uintmax_t MiB = std::uintmax_t{1} << 20;

// Counts half-written files as well as finished ones, and does not go into subfolders.
std::uintmax_t FolderBytes(const std::filesystem::path& folder) {
    std::uintmax_t total = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) total += entry.file_size();
    return total;
}

/// A file that reports `bytes` without taking the disk, last used `ago`.
void MakeSparse(const std::filesystem::path& file, std::uintmax_t bytes, std::chrono::minutes ago) {
    // The time is set last, because writing and resizing both stamp the file with the present. The
    // cache ranks files by this time, so `ago` decides which goes first.
    test::WriteBytes(file, "x");
    std::filesystem::resize_file(file, bytes);
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - ago);
}

/// A kept file as the cache lays it out, with a true checksum, for headers it never writes itself.
void WriteKept(const std::filesystem::path& file, const std::string& source, uint32_t askedWidth, uint32_t width,
               uint32_t height, const std::vector<uint32_t>& words) {
    // The 64-bit FNV-1a constants. The source is hashed byte by byte, but the checksum below takes
    // two words at a step, so the two loops cannot be merged.
    constexpr uint64_t Offset = 14695981039346656037ull;
    constexpr uint64_t Prime = 1099511628211ull;
    uint64_t sourceHash = Offset;
    for (const char c : source) sourceHash = (sourceHash ^ static_cast<unsigned char>(c)) * Prime;
    // Ten header words, the 64-bit source hash going in low half first. The two checksum words
    // come in later at index 10, so the payload starts at word 12 of the finished file.
    std::vector<uint32_t> all{0x58505643u /* "CVPX" */, 3, static_cast<uint32_t>(sourceHash),
                              static_cast<uint32_t>(sourceHash >> 32), askedWidth, 0, width, height,
                              static_cast<uint32_t>(words.size()), 0};
    all.insert(all.end(), words.begin(), words.end());
    uint64_t sum = Offset;
    std::size_t i = 0;
    // The earlier word of a pair is the high half, and an odd last word is mixed in alone. A
    // two-word payload gives 10 + 2 = 12 words, so six pairs and nothing left over.
    for (; i + 1 < all.size(); i += 2) sum = (sum ^ (uint64_t{all[i]} << 32 | all[i + 1])) * Prime;
    if (i < all.size()) sum = (sum ^ all[i]) * Prime;
    // Inserted after the sum is taken, so the checksum does not cover itself.
    all.insert(all.begin() + 10, {static_cast<uint32_t>(sum), static_cast<uint32_t>(sum >> 32)});
    std::string bytes(all.size() * sizeof(uint32_t), '\0');
    std::memcpy(bytes.data(), all.data(), bytes.size());
    test::WriteBytes(file, bytes);
}

/// Preferences in a folder of their own, so rasterised pictures are kept in its "pictures" folder.
class PictureDiskCacheTest : public RenderTest {
protected:
    // The store is opened before it is installed, so the renderer finds a preference folder from
    // the first draw. The wide picture is written here because its halves must meet exactly in the
    // middle: 8 of 16 units each.
    PictureDiskCacheTest() {
        store.Open(prefs.Path());
        Prefs::Install(&store);
        test::WriteBytes(data_.Path() / Wide,
                         R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="16" viewBox="0 0 16 8">)"
                         R"(<rect width="8" height="8" fill="#ff0000"/><rect x="8" width="8" height="8" fill="#0000ff"/></svg>)");
    }
    // Runs before the members are destroyed, so Prefs is not left pointing at a dead store.
    ~PictureDiskCacheTest() override { Prefs::Install(nullptr); }

    std::filesystem::path Folder() const { return prefs.Path() / "pictures"; }
    /// Vector art is asked for by its longer side only.
    std::filesystem::path KeptFile(const char* picture = Picture, int asked = Pixels) const {
        // Makes a cache just to ask for the name, which prunes an overfull folder as a side
        // effect.
        return PictureDiskCache(Folder()).FileFor(picture, asked, 0);
    }
    std::string Source(const char* picture = Picture) const { return test::ReadBytes(data_.Path() / picture); }

    /// The centre pixel with the picture over the whole view, loaded afresh: the renderer keeps
    /// pictures at a size only while a sprite holds them.
    Rgb CentreWith(float units = Units) {
        // Destroy followed by a Step ends the sprite's hold on the picture, so the next call has
        // to go back to the disk or the source instead of reusing the one in memory.
        SceneObject& o = engine.CreateObject("cover");
        o.AddComponent<SpriteRenderer>(Picture, Vec2{units, units});
        const Rgb centre = PixelAfterFrame(100, 50);
        engine.Destroy(o);
        Step();
        return centre;
    }
    /// The wide picture's left and right halves with it over the whole view, loaded afresh.
    std::pair<Rgb, Rgb> WideDrawn() {
        // 300 x 150 pixels centred on the 200 x 100 view spans x from -50 to 250, so the colours
        // meet at x = 100 and the two samples lie 50 pixels either side of it.
        SceneObject& o = engine.CreateObject("cover");
        o.AddComponent<SpriteRenderer>(Wide, Vec2{Units, Units / 2});
        const Rgb left = PixelAfterFrame(50, 50);
        const Rgb right = PixelAfterFrame(150, 50);
        engine.Destroy(o);
        Step();
        return {left, right};
    }
    /// Keeps a picture of one colour on disk as if `source` had been rasterised.
    void Keep(const std::string& source, uint32_t argb, const char* picture = Picture, int width = Pixels,
              int height = Pixels) {
        // The width doubles as the size asked for, so Keep with width 301 lands in
        // KeptFile(picture, 301). A failed ASSERT here leaves only this helper; the calling test
        // carries on.
        PictureDiskCache cache(Folder());
        ASSERT_TRUE(cache.Store(picture, width, 0, source,
                                {width, height, std::vector<uint32_t>(std::size_t(width) * std::size_t(height), argb)}));
    }
    // More than a look: Load removes a file it refuses, so a false answer also empties the place.
    bool KeptIsValidFor(const std::string& source, const char* picture = Picture) const {
        return PictureDiskCache(Folder()).Load(picture, Pixels, 0, source).has_value();
    }

    // Declared before the store, so the folder outlives it.
    test::TempFolder prefs;
    PreferenceStore store;
};

TEST_F(PictureDiskCacheTest, ALargePictureIsKeptAndFoundAgainBySize) {
    EXPECT_EQ(CentreWith(), Red);
    EXPECT_TRUE(KeptIsValidFor(Source())) << "rasterised once, kept beside the preferences";
    // The source is unchanged, so the planted file passes the source check and only its pixels
    // differ from a true raster.
    Keep(Source(), 0xff00ff00);  // green on disk for the same source: a hit shows green
    EXPECT_EQ(CentreWith(), Green) << "loaded from disk, not rasterised";
    // 16 units make 320 pixels, which has no kept file yet; the 2 units below make 40 pixels,
    // under the size worth keeping.
    EXPECT_EQ(CentreWith(Units + 1.0f), Red) << "another size is another file";
    EXPECT_EQ(CentreWith(2.0f), Red);
    EXPECT_FALSE(std::filesystem::exists(PictureDiskCache(Folder()).FileFor(Picture, 40, 0)))
        << "small pictures rasterise faster than they load";
}

/// Words of a kept file's header, as the cache lays it out.
enum HeaderWord { VersionWord = 1, AskedWidthWord = 4, WidthWord = 6, HeightWord = 7 };

// Drops up to three bytes at the end that do not fill a word.
std::vector<uint32_t> WordsOf(const std::filesystem::path& file) {
    const std::string bytes = test::ReadBytes(file);
    std::vector<uint32_t> words(bytes.size() / sizeof(uint32_t));
    std::memcpy(words.data(), bytes.data(), words.size() * sizeof(uint32_t));
    return words;
}
// Leaves the checksum as it was, so a file whose header was edited through here no longer matches
// its own sum.
void WriteWords(const std::filesystem::path& file, const std::vector<uint32_t>& words) {
    std::string bytes(words.size() * sizeof(uint32_t), '\0');
    std::memcpy(bytes.data(), words.data(), bytes.size());
    test::WriteBytes(file, bytes);
}

TEST_F(PictureDiskCacheTest, AChangedOrDamagedFileIsRemovedAndRasterisedAgain) {
    struct Case {
        const char* what;
        bool sourceEdited;  // the file was made from an older source
        bool reported;      // damage is logged; a file that is only out of date is replaced without a word
        std::function<void(const std::filesystem::path& file)> spoil;
    };
    // Read once and held for the whole test, because the lambdas below capture it by reference.
    const std::string source = Source(Wide);
    // The 16384 x 16384 case claims 268435456 pixels, 1 GiB once unpacked, from two payload words.
    // Its checksum is true, so the size itself has to be refused before memory is taken for it.
    const Case cases[] = {
        {"the source changed", true, false, [](const std::filesystem::path&) {}},
        {"of an older format", false, false,
         [](const std::filesystem::path& f) {
             // The checksum is now wrong too, yet no error is expected: the version has to be
             // judged before the checksum, or an ordinary format change would be logged as damage.
             std::vector<uint32_t> words = WordsOf(f);
             words[VersionWord] = 2;
             WriteWords(f, words);
         }},
        {"width and height swapped", false, true,
         [](const std::filesystem::path& f) {
             // 300 x 150 becomes 150 x 300, still 45000 pixels, so comparing the pixel count alone
             // would let it through.
             std::vector<uint32_t> words = WordsOf(f);
             std::swap(words[WidthWord], words[HeightWord]);
             WriteWords(f, words);
         }},
        {"stored for another size", false, true,
         [&](const std::filesystem::path& f) {
             // Whole and consistent in itself, with a true checksum; only the asked width inside,
             // 301, disagrees with the name it is moved to.
             Keep(source, GreenArgb, Wide, Pixels + 1, WideHeight);
             std::filesystem::rename(KeptFile(Wide, Pixels + 1), f);
         }},
        {"a header of 16384 x 16384 with a true checksum", false, true,
         [&](const std::filesystem::path& f) { WriteKept(f, source, Pixels, 16384, 16384, {16384u * 16384u, GreenArgb}); }},
        {"cut short", false, true,
         [](const std::filesystem::path& f) { std::filesystem::resize_file(f, std::filesystem::file_size(f) - 7); }},
        {"a pixel flipped", false, true,
         [](const std::filesystem::path& f) {
             // The length stays the same, so just the checksum can tell.
             std::string bytes = test::ReadBytes(f);
             bytes[bytes.size() - 1] ^= 0x40;  // the last word is a pixel
             test::WriteBytes(f, bytes);
         }},
        {"a longer file", false, true, [](const std::filesystem::path& f) { test::WriteBytes(f, test::ReadBytes(f) + "x"); }},
        {"not a picture", false, true, [](const std::filesystem::path& f) { test::WriteBytes(f, "CVPX but nothing else"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An SVG comment alters the source's bytes, and so its hash, without altering what is
        // drawn.
        const std::string keptFrom = c.sourceEdited ? source + "<!-- before an edit -->" : source;
        Keep(keptFrom, GreenArgb, Wide, Pixels, WideHeight);
        c.spoil(KeptFile(Wide));
        // Cleared after the spoiling, so the count below covers the drawing alone.
        errors.clear();
        EXPECT_EQ(WideDrawn(), std::make_pair(Red, Blue)) << "refused: the picture is rasterised from its source";
        EXPECT_EQ(errors.size(), c.reported ? 1u : 0u);
        EXPECT_TRUE(KeptIsValidFor(source, Wide)) << "and the file is written anew";

        // The draw above put a good file back, so it is spoiled a second time. Load is now called
        // directly, because the renderer would write a new file at once and hide whether the bad
        // one was removed.
        Keep(keptFrom, GreenArgb, Wide, Pixels, WideHeight);
        c.spoil(KeptFile(Wide));
        EXPECT_FALSE(PictureDiskCache(Folder()).Load(Wide, Pixels, 0, source));
        // symlink_status does not follow links, so a link left dangling would still count as
        // present.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(KeptFile(Wide))))
            << "a refused file is removed, so no later launch reads it again";
    }
}

TEST_F(PictureDiskCacheTest, AnythingButAFileInAKeptFilesPlaceIsRemovedAndThePictureRasterisedAgain) {
    // Nothing has been stored yet, so the folder does not exist for the first case.
    std::filesystem::create_directories(Folder());
    for (const test::Hostile kind : test::AllHostile()) {
        SCOPED_TRACE(test::HostileName(kind));
        // From the second case on, the place already holds the good file the previous draw wrote.
        if (!test::MakeHostile(KeptFile(), kind, std::uintmax_t{1} << 30)) {
            GTEST_LOG_(INFO) << "cannot make a " << test::HostileName(kind) << " here; case skipped";
            continue;
        }
        errors.clear();
        EXPECT_EQ(CentreWith(), Red) << "no hang, no abort: rasterised from its source";
        EXPECT_EQ(errors.size(), 1u);
        EXPECT_TRUE(KeptIsValidFor(Source())) << "the place holds a kept file again";
    }
}

TEST_F(PictureDiskCacheTest, PicturesAtTheirOwnOrABucketedSizeAreKeptToo) {
    test::WriteBytes(data_.Path() / "pictures/big.svg",
                     R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="300" viewBox="0 0 16 16">)"
                     R"(<rect width="16" height="16" fill="#ff0000"/></svg>)");
    Renderer& renderer = window->GetRenderer();
    const PictureDiskCache cache(Folder());
    ASSERT_TRUE(renderer.Picture("pictures/big.svg"));
    // A picture asked for without a size is filed under 0 x 0, not under the 300 x 300 it turns
    // out to have.
    EXPECT_TRUE(std::filesystem::exists(cache.FileFor("pictures/big.svg", 0, 0))) << "at its own size";
    ASSERT_TRUE(renderer.Picture("pictures/big.svg", 290, 290));
    // Taken from PictureCache rather than written as a number, so the test follows a change of the
    // bucket steps.
    const int bucket = PictureCache::Bucket(290);
    EXPECT_TRUE(std::filesystem::exists(cache.FileFor("pictures/big.svg", bucket, 0))) << "bucketed";
}

/// A side-by-side square of pixels no run shortens.
PictureDiskCache::Raster Noise(int side) {
    // Neighbouring pixels cannot be equal: for that, 1664524 * x + 1013904223 would have to be 0
    // modulo 2^32, and an even number plus an odd one is odd. Every run therefore has length one,
    // and a file takes about its raw size.
    PictureDiskCache::Raster raster{side, side, std::vector<uint32_t>(std::size_t(side) * std::size_t(side))};
    uint32_t x = 12345u + static_cast<uint32_t>(side);
    for (uint32_t& p : raster.argb) p = x = x * 1664525u + 1013904223u;
    return raster;
}

TEST_F(PictureDiskCacheTest, TheFolderStaysUnderItsSizeAndKeepsTheLatest) {
    // 262144 bytes, so the limit of four and a half files is 1179648. The largest four kept at the
    // end (sides 256, 263, 264 and 265) take about 1098504, while five of even the smallest would
    // take 1310720.
    const std::uintmax_t oneFile = std::uintmax_t{256} * 256 * 4;
    PictureDiskCache cache(Folder(), 4 * oneFile + oneFile / 2);
    const std::string source = Source();
    for (int side = 256; side < 266; ++side) {
        ASSERT_TRUE(cache.Store(Picture, side, 0, source, Noise(side)));
        EXPECT_LE(FolderBytes(Folder()), 4 * oneFile + oneFile / 2) << side;
        // This load is part of the set-up too: it marks side 256 as just used, so the next store
        // drops a later but less recently used side instead.
        ASSERT_TRUE(cache.Load(Picture, 256, 0, source)) << "the first, used again, stays";
    }
    for (int side = 263; side < 266; ++side) EXPECT_TRUE(cache.Load(Picture, side, 0, source)) << side;
    // Checked last, when 256 and the three newest sides already fill the four places.
    EXPECT_FALSE(cache.Load(Picture, 262, 0, source)) << "the least recently used went";
}

TEST_F(PictureDiskCacheTest, OpeningTheCacheBringsTheFolderUnderItsSize) {
    // Left by a build that kept more, or by a launch that ended before its store's prune.
    std::filesystem::create_directories(Folder());
    // 40 MiB in all against a limit of 24, aged from 100 minutes for old0 down to 91 for old9, so
    // at least four have to go, oldest first.
    for (int i = 0; i < 10; ++i) MakeSparse(Folder() / ("old" + std::to_string(i) + ".px"), 4 * MiB, std::chrono::minutes(100 - i));
    const PictureDiskCache cache(Folder(), 24 * MiB);
    EXPECT_LE(FolderBytes(Folder()), 24 * MiB);
    EXPECT_TRUE(std::filesystem::exists(Folder() / "old9.px")) << "the most recently used stay";
    EXPECT_FALSE(std::filesystem::exists(Folder() / "old0.px"));
}

TEST_F(PictureDiskCacheTest, HalfFilesLeftByACrashAreRemovedAndOnesBeingWrittenAreCounted) {
    std::filesystem::create_directories(Folder());
    const std::filesystem::path crashed = Folder() / "a.px.101.part";
    const std::filesystem::path writing = Folder() / "b.px.102.part";  // another launch storing right now
    // Two minutes without a write marks a half file as abandoned; the one below, stamped now,
    // counts as still being written.
    MakeSparse(crashed, 30 * MiB, std::chrono::minutes(2));
    MakeSparse(writing, 8 * MiB, std::chrono::minutes(0));
    MakeSparse(Folder() / "older.px", 8 * MiB, std::chrono::minutes(5));
    MakeSparse(Folder() / "newer.px", 8 * MiB, std::chrono::minutes(4));
    // With the crashed file gone, 8 + 8 + 8 = 24 MiB remain against 20, so one finished file must
    // go. Were the half file not counted, the total would be 16 and older.px would stay.
    const PictureDiskCache cache(Folder(), 20 * MiB);
    EXPECT_FALSE(std::filesystem::exists(crashed));
    EXPECT_TRUE(std::filesystem::exists(writing)) << "a store in progress is not pulled from under its writer";
    EXPECT_FALSE(std::filesystem::exists(Folder() / "older.px")) << "the half file being written takes room too";
    EXPECT_TRUE(std::filesystem::exists(Folder() / "newer.px"));
}

TEST_F(PictureDiskCacheTest, OneColourIsKeptInRuns) {
    constexpr int Side = 512;
    PictureDiskCache cache(Folder());
    ASSERT_TRUE(cache.Store(Picture, Side, 0, Source(), {Side, Side, std::vector<uint32_t>(Side * Side, 0xff102030u)}));
    // The raw pixels would take 1 MiB. In the layout WriteKept uses, twelve header words and one
    // run of two words come to 56 bytes.
    EXPECT_LT(std::filesystem::file_size(cache.FileFor(Picture, Side, 0)), 100u);
    const std::optional<PictureDiskCache::Raster> back = cache.Load(Picture, Side, 0, Source());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->argb, std::vector<uint32_t>(Side * Side, 0xff102030u));
}

TEST_F(PictureDiskCacheTest, AFolderThatCannotBeWrittenLeavesPicturesDrawn) {
    // An ordinary file in the folder's place makes creating the folder fail, whatever rights the
    // test runs with.
    test::WriteBytes(Folder(), "a file where the folder would go");
    EXPECT_EQ(CentreWith(), Red);
    // A second size forces a second attempt to store, which is what shows that the failure is
    // logged once and not for each picture.
    EXPECT_EQ(CentreWith(Units + 1.0f), Red);
    EXPECT_EQ(errors.size(), 1u) << "said once";
}

TEST_F(PictureDiskCacheTest, WithoutAPreferenceFolderNothingIsKept) {
    // Undoes the constructor's install before anything is drawn. Folder() still names the place a
    // kept file would have gone, so its absence can be checked.
    Prefs::Install(nullptr);
    EXPECT_EQ(CentreWith(), Red);
    EXPECT_FALSE(std::filesystem::exists(Folder()));
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace cv
