// Loading a realistic skin package against its physical limit: inflating the same zlib stream
// alone into a buffer of the right size. The whole load (inflate, BMP decode, description parse,
// descriptions and layers built, skin swapped in) should stay within 1.3x of the bare inflate.

#include "skin/zpSkinData.h"

#include "PairedRatio.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <chrono>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace zp;
using Clock = ThreadCpuClock;

// A picture that compresses as skin art does: smooth gradients, flat areas and a little noise.
BmpImage Art(int32_t w, int32_t h, uint32_t seed)
{
    BmpImage image;
    image.width = w;
    image.height = h;
    image.bitsPerPixel = 24;
    // Pixels are addressed through the stride from BmpStride rather than w * 3, so each row starts
    // at y * stride and the buffer holds stride * h bytes.
    const int64_t stride = BmpStride(w, 24);
    image.pixels.assign(size_t(stride * h), 0);
    std::mt19937 rng(seed);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            uint8_t* p = image.pixels.data() + y * stride + x * 3;
            // The picture is cut into 37 x 23 tiles, and a tile whose column plus row index is a
            // multiple of 3 gets no noise: for example x = 80, y = 50 is tile (2, 2), sum 4, so it
            // is noisy.
            const bool flat = ((x / 37) + (y / 23)) % 3 == 0;
            // rng() % 9 gives 0 to 8, so the noise runs from -4 to +4.
            const int noise = flat ? 0 : int(rng() % 9) - 4;
            // Blue follows a sine across x, green ramps with the row and red repeats every 256
            // along diagonals. The clamp stops the noise from wrapping the byte: green 0 with
            // noise -4 becomes 0, not 252.
            p[0] = uint8_t(std::clamp(int(120 + 100 * std::sin(x * 0.02 + seed)) + noise, 0, 255));
            p[1] = uint8_t(std::clamp(int(y * 255 / std::max(h, 1)) + noise, 0, 255));
            p[2] = uint8_t(std::clamp(int((x + y) % 256) + noise, 0, 255));
        }
    return image;
}

BmpImage Grey(int32_t w, int32_t h)
{
    BmpImage image = Art(w, h, 99);
    // The chained assignment gives each three-byte group the value of its last byte, so the layer
    // mask comes out grey.
    for (size_t i = 0; i + 2 < image.pixels.size(); i += 3)
        image.pixels[i] = image.pixels[i + 1] = image.pixels[i + 2];
    return image;
}

std::string Description(int activeCount)
{
    // Lines end in CRLF, and the count handed in is the number of pN.bmp entries listed, 0 to
    // count - 1.
    std::string d = "[VERSION]\r\nskinname=Bench\r\n[PICTURES]\r\npicture=main.bmp\r\nmask=mask.bmp\r\n"
                    "activepicturescount="
        + std::to_string(activeCount) + "\r\n";
    for (int i = 0; i < activeCount; ++i)
        d += std::to_string(i) + "=p" + std::to_string(i) + ".bmp\r\n";
    // pictureindex 0 and maskpictureindex 1 are the layer picture and the grey mask, which Fixture
    // pushes first.
    d += "[FORMINFO]\r\nlefttoppoint=12,40\r\nrighttoppoint=780,40\r\nleftbottompoint=12,580\r\n"
         "rightbottompoint=780,580\r\nclientrect=8,32,792,592\r\nbuttonsrect=700,4,790,28\r\n"
         "[LAYERFRAME]\r\npictureindex=0\r\nmaskpictureindex=1\r\nfullborder=1\r\n"
         "[SKINOBJECTS]\r\ncount=24\r\n";
    // Kinds cycle by i % 3, so obj4 is a menuitem.
    for (int i = 0; i < 24; ++i)
        d += std::to_string(i) + "=obj" + std::to_string(i)
            + (i % 3 == 0        ? ":stdbutton"
                    : i % 3 == 1 ? ":menuitem"
                                 : ":caption")
            + "\r\n";
    d += "[SKINCONTROLS]\r\ncount=40\r\n";
    const char* types[] = {"button", "panel", "scrollbar", "edit", "listbox", "tab", "checkradio", "gauge"};
    for (int i = 0; i < 40; ++i)
        d += std::to_string(i) + "=ctl" + std::to_string(i) + ":" + types[i % 8] + "\r\n";
    for (int i = 0; i < 24; ++i)
        d += "[obj" + std::to_string(i) + "]\r\nactivepictureindex=2\r\nskinrect=" + std::to_string(700 + i)
            + ",6,718,24\r\nactiveskinrect=0,0,18,18\r\ndownrect=18,0,36,18\r\nfontstyle=fsbold\r\nhint="
              "Close\r\n"
              "command=cmclose\r\ncheckimagerect=1,1,9,9\r\n";
    // The control picture indexes (i % 20) stay below the 28 active pictures.
    for (int i = 0; i < 40; ++i)
        d += "[ctl" + std::to_string(i) + "]\r\npictureindex=" + std::to_string(i % 20)
            + "\r\nskinrect=10,10,84,31\r\nlefttoppoint=4,4\r\nrighttoppoint=70,4\r\nclientrect=2,2,72,19\r\n"
              "activeskinrect=10,40,84,61\r\nfontcolor=16777215\r\nstretchtype=sthorz\r\n";
    return d;
}

// Holds the compressed package and its uncompressed size; the bare inflate needs that size for its
// output buffer.
struct Fixture {
    std::vector<uint8_t> zlib;
    size_t bodySize = 0;
    Fixture()
    {
        TzpSkinPackageBody body;
        body.picture = Art(800, 600, 1);
        BmpImage mask;
        // A 1-bit mask with every bit set, so every pixel takes palette entry 1.
        mask.width = 800, mask.height = 600, mask.bitsPerPixel = 1, mask.palette = {0, 0xFFFFFF};
        mask.pixels.assign(size_t(BmpStride(800, 1) * 600), 0xFF);
        body.maskPicture = mask;
        body.activePictures.push_back(Art(820, 620, 2)); // layer picture
        body.activePictures.push_back(Grey(820, 620)); // layer mask
        // Adds 26 pictures, from 160 x 120 up to 320 x 210, for 28 active pictures in all.
        for (int i = 2; i < 28; ++i)
            body.activePictures.push_back(Art(160 + (i % 5) * 40, 120 + (i % 4) * 30, uint32_t(i)));
        // The description is built last so that activepicturescount matches the pictures pushed.
        body.description = Description(int(body.activePictures.size()));
        const std::vector<uint8_t> bytes = WriteSkinPackageBody(body);
        bodySize = bytes.size();
        zlib = DeflateSkinPackage(bytes);
    }
};

const Fixture& Package()
{
    // A function-local static: the package is built once, on first use, and shared by every run.
    static const Fixture f;
    return f;
}

void BM_SkinLoad(benchmark::State& state)
{
    const Fixture& f = Package();
    SetSkinDataBroadcastTargets([] { return std::vector<TzpBroadcastTarget> {}; });
    TzpCompressedStoredSkin stored(nullptr);
    stored.SetPackage(f.zlib);
    TzpSkinData data(nullptr);
    std::vector<uint8_t> out(f.bodySize);
    PairedRatio times;
    for (auto _ : state) {
        auto t0 = Clock::now();
        data.LoadFromStoredSkin(stored);
        auto t1 = Clock::now();
        // uncompress overwrites size with the bytes it wrote, so it is reset to the buffer's
        // capacity each iteration.
        uLongf size = uLongf(out.size());
        // Any result other than Z_OK ends the run with an error rather than timing a failed
        // inflate.
        if (uncompress(out.data(), &size, f.zlib.data(), uLong(f.zlib.size())) != Z_OK) {
            state.SkipWithError("bare inflate failed");
            break;
        }
        benchmark::DoNotOptimize(out.data());
        // Keeps the inflate's writes inside the limit's interval before t2 is read.
        benchmark::ClobberMemory();
        auto t2 = Clock::now();
        const double e = std::chrono::duration<double>(t1 - t0).count();
        times.Add(e, std::chrono::duration<double>(t2 - t1).count());
        // Only the load is the iteration time; the inflate enters only the paired ratio.
        state.SetIterationTime(e);
    }
    times.Report(state, 1.3, "inflate_us");
    // Sizes in MiB (1 << 20 = 1,048,576 bytes).
    state.counters["body_MB"] = double(f.bodySize) / (1 << 20);
    state.counters["package_MB"] = double(f.zlib.size()) / (1 << 20);
    // Throughput counts the uncompressed body once per iteration.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(f.bodySize));
}
// Each load takes milliseconds: a fixed count gives enough pairs on any machine.
BENCHMARK(BM_SkinLoad)->Iterations(60)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
