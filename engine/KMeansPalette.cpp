#include "engine/KMeansPalette.h"

#include "engine/ColourSet.h"
#include "engine/DistinctColours.h"
#include "engine/OkLab.h"
#include "engine/RowChunks.h"
#include "engine/ShadeBandScan.h"
#include "engine/SrgbTransfer.h"
#include "engine/SwatchColourModels.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <stdexcept>
#include <vector>

namespace {

double SquaredDistance(const OkLab& x, const OkLab& y) {
  const double dl = x.lightness - y.lightness;
  const double da = x.a - y.a;
  const double db = x.b - y.b;
  return dl * dl + da * da + db * db;
}

// The first of the nearest.
std::size_t NearestCentre(const OkLab& colour, const std::vector<OkLab>& centres) {
  std::size_t nearest = 0;
  double nearestDistance = SquaredDistance(colour, centres[0]);
  for (std::size_t i = 1; i < centres.size(); ++i) {
    const double distance = SquaredDistance(colour, centres[i]);
    if (distance < nearestDistance) {
      nearest = i;
      nearestDistance = distance;
    }
  }
  return nearest;
}

void RequireArguments(RasterRows& picture, int colourCount) {
  if (colourCount < kFewestPaletteColours || colourCount > kMostPaletteColours) {
    throw std::invalid_argument("A palette of a picture has 2 to 32 colours");
  }
  if (picture.Width() <= 0 || picture.Height() <= 0) {
    throw std::invalid_argument("The picture has no pixels");
  }
}

ColourValue RoundedColour(const OkLab& centre) {
  const LinearRgb linear = LinearSrgbFromOkLab(centre);
  const auto encoded = [](double l) { return SrgbFromLinear(std::clamp(l, 0.0, 1.0)); };
  return ColourOfUnitRgb(encoded(linear.red), encoded(linear.green), encoded(linear.blue));
}

std::vector<ColourValue> RoundedColours(const std::vector<OkLab>& centres) {
  std::vector<ColourValue> colours;
  for (const OkLab& centre : centres) {
    colours.push_back(RoundedColour(centre));
  }
  return colours;
}

std::vector<OkLab> LabsOf(const std::vector<ColourValue>& colours) {
  std::vector<OkLab> labs;
  for (const ColourValue colour : colours) {
    labs.push_back(OkLabOf(colour));
  }
  return labs;
}

// The pixels of each palette colour and their summed deltaE OK to it.
struct Drawing {
  std::vector<std::int64_t> pixels;
  double distanceSum = 0;
};

PicturePalette Assemble(const std::vector<ColourValue>& colours, const Drawing& drawing,
                        std::int64_t pixels, std::int64_t distinct) {
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < colours.size(); ++i) {
    if (drawing.pixels[i] > 0) {
      order.push_back(i);
    }
  }
  std::sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
    if (drawing.pixels[x] != drawing.pixels[y]) {
      return drawing.pixels[x] > drawing.pixels[y];
    }
    return colours[x].Raw() < colours[y].Raw();
  });
  PicturePalette palette;
  for (const std::size_t i : order) {
    palette.colours.push_back(
        {colours[i], static_cast<double>(drawing.pixels[i]) / static_cast<double>(pixels)});
  }
  palette.meanDeltaEOk = drawing.distanceSum / static_cast<double>(pixels);
  palette.distinctColours = distinct;
  return palette;
}

// Sums of the colours given to one centre.
struct ClusterSum {
  double lightness = 0;
  double a = 0;
  double b = 0;
  double weight = 0;

  void Add(const OkLab& lab, double count) {
    lightness += count * lab.lightness;
    a += count * lab.a;
    b += count * lab.b;
    weight += count;
  }
  void Add(const ClusterSum& other) {
    lightness += other.lightness;
    a += other.a;
    b += other.b;
    weight += other.weight;
  }
};

// Each centre moved to the mean of its sum; one without weight stays.
void MoveCentres(std::vector<OkLab>& centres, const std::vector<ClusterSum>& sums) {
  for (std::size_t i = 0; i < centres.size(); ++i) {
    if (sums[i].weight > 0) {
      centres[i] = {sums[i].lightness / sums[i].weight, sums[i].a / sums[i].weight,
                    sums[i].b / sums[i].weight};
    }
  }
}

// ---- The fast path: the distinct colours, their counts, in chunks on every processor. ----

// The colours one task takes at a time; fixed, so that the sums add up in the same order
// whatever the number of threads.
constexpr std::size_t kColourChunk = 16384;
constexpr int kWordBlock = 4096;

// The distinct colours of a picture in key order, with their pixel counts and OKLab.
struct CountedColours {
  std::vector<std::uint32_t> keys;
  std::vector<std::uint64_t> counts;
  std::vector<OkLab> labs;
  std::size_t Size() const { return keys.size(); }
};

// Runs work(first, end) over the colour indices 0..size-1 in chunks of kColourChunk, and then
// done(chunk) on the calling thread in chunk order.
void ForEachColourChunk(std::size_t size, unsigned threads,
                        const std::function<void(std::size_t first, std::size_t end)>& work,
                        const std::function<void(std::size_t chunk)>& done) {
  const auto chunks = static_cast<int>((size + kColourChunk - 1) / kColourChunk);
  ForEachRowChunk(
      chunks, 1, threads,
      [&](int chunk, int /*end*/) {
        const std::size_t first = static_cast<std::size_t>(chunk) * kColourChunk;
        work(first, std::min(size, first + kColourChunk));
      },
      [&](int chunk, int /*end*/) { done(static_cast<std::size_t>(chunk)); });
}

CountedColours CountColours(RasterRows& picture, unsigned threads) {
  const ColourSet set = DistinctColours(picture);
  const std::uint64_t* words = set.Words();
  // before[w]: the colours in words 0..w-1, so a colour's index is before[w] plus the bits
  // below it in its word.
  std::vector<std::uint32_t> before(ColourSet::kWords + 1);
  for (std::size_t w = 0; w < ColourSet::kWords; ++w) {
    before[w + 1] = before[w] + static_cast<std::uint32_t>(std::popcount(words[w]));
  }
  CountedColours colours;
  const std::size_t size = before[ColourSet::kWords];
  colours.keys.resize(size);
  colours.counts.resize(size);
  colours.labs.resize(size);
  ForEachRowChunk(
      static_cast<int>(ColourSet::kWords / kWordBlock), 1, threads,
      [&](int block, int /*end*/) {
        const std::size_t firstWord = static_cast<std::size_t>(block) * kWordBlock;
        std::size_t index = before[firstWord];
        for (std::size_t w = firstWord; w < firstWord + kWordBlock; ++w) {
          for (std::uint64_t bits = words[w]; bits != 0; bits &= bits - 1) {
            colours.keys[index++] = static_cast<std::uint32_t>(64 * w) +
                                    static_cast<std::uint32_t>(std::countr_zero(bits));
          }
        }
      },
      [](int, int) {});
  const int width = picture.Width();
  const std::vector<std::uint8_t*> rows = RowPointers(picture, picture.Height());
  ForEachRowChunk(
      picture.Height(), kScanChunkRows, threads,
      [&](int firstRow, int endRow) {
        for (int y = firstRow; y < endRow; ++y) {
          const std::uint8_t* pixel = rows[static_cast<std::size_t>(y)];
          for (int x = 0; x < width; ++x, pixel += 3) {
            const std::uint32_t key = ColourSet::KeyOf(pixel[2], pixel[1], pixel[0]);
            const std::uint64_t below = words[key >> 6] & ((std::uint64_t{1} << (key & 63)) - 1);
            const std::size_t index =
                before[key >> 6] + static_cast<std::size_t>(std::popcount(below));
            std::atomic_ref<std::uint64_t>(colours.counts[index])
                .fetch_add(1, std::memory_order_relaxed);
          }
        }
      },
      [](int, int) {});
  // The same OKLab as OkLabOf, with the transfer looked up once per channel value.
  std::array<double, 256> linear{};
  for (std::size_t c = 0; c < linear.size(); ++c) {
    linear[c] = LinearFromSrgb(static_cast<std::uint8_t>(c));
  }
  ForEachColourChunk(
      size, threads,
      [&](std::size_t first, std::size_t end) {
        for (std::size_t i = first; i < end; ++i) {
          const std::uint32_t key = colours.keys[i];
          colours.labs[i] =
              OkLabFromLinearSrgb({linear[key >> 16], linear[key >> 8 & 0xFF], linear[key & 0xFF]});
        }
      },
      [](std::size_t) {});
  return colours;
}

// The colour with the largest score(i) (the first among equals), or none when every score is 0.
struct Best {
  double score = 0;
  std::size_t index = 0;
  void Offer(double candidate, std::size_t i) {
    if (candidate > score) {
      score = candidate;
      index = i;
    }
  }
};

std::vector<OkLab> StartingCentres(const CountedColours& colours, int colourCount,
                                   unsigned threads) {
  const std::size_t chunks = (colours.Size() + kColourChunk - 1) / kColourChunk;
  std::vector<double> nearest(colours.Size(), std::numeric_limits<double>::infinity());
  std::vector<Best> chunkBest(chunks);
  std::vector<OkLab> centres;
  while (centres.size() < static_cast<std::size_t>(colourCount)) {
    Best best;
    ForEachColourChunk(
        colours.Size(), threads,
        [&](std::size_t first, std::size_t end) {
          Best local;
          for (std::size_t i = first; i < end; ++i) {
            const double count = static_cast<double>(colours.counts[i]);
            if (centres.empty()) {
              local.Offer(count, i);
              continue;
            }
            nearest[i] = std::min(nearest[i], SquaredDistance(colours.labs[i], centres.back()));
            local.Offer(count * nearest[i], i);
          }
          chunkBest[first / kColourChunk] = local;
        },
        [&](std::size_t chunk) { best.Offer(chunkBest[chunk].score, chunkBest[chunk].index); });
    if (best.score == 0) {
      break;
    }
    centres.push_back(colours.labs[best.index]);
  }
  return centres;
}

void RunRounds(const CountedColours& colours, std::vector<OkLab>& centres, unsigned threads) {
  const std::size_t chunks = (colours.Size() + kColourChunk - 1) / kColourChunk;
  // No colour is anywhere yet: the first round changes them all.
  std::vector<std::uint8_t> assigned(colours.Size(), std::numeric_limits<std::uint8_t>::max());
  std::vector<std::vector<ClusterSum>> chunkSums(chunks);
  std::vector<char> chunkChanged(chunks);
  for (int round = 0; round < kMostKMeansRounds; ++round) {
    std::vector<ClusterSum> sums(centres.size());
    bool changed = false;
    ForEachColourChunk(
        colours.Size(), threads,
        [&](std::size_t first, std::size_t end) {
          std::vector<ClusterSum> local(centres.size());
          bool localChanged = false;
          for (std::size_t i = first; i < end; ++i) {
            const auto centre = static_cast<std::uint8_t>(NearestCentre(colours.labs[i], centres));
            localChanged = localChanged || centre != assigned[i];
            assigned[i] = centre;
            local[centre].Add(colours.labs[i], static_cast<double>(colours.counts[i]));
          }
          chunkSums[first / kColourChunk] = std::move(local);
          chunkChanged[first / kColourChunk] = localChanged;
        },
        [&](std::size_t chunk) {
          for (std::size_t c = 0; c < centres.size(); ++c) {
            sums[c].Add(chunkSums[chunk][c]);
          }
          changed = changed || chunkChanged[chunk] != 0;
        });
    if (!changed) {
      return;
    }
    MoveCentres(centres, sums);
  }
}

Drawing DrawWith(const CountedColours& colours, const std::vector<OkLab>& palette,
                 unsigned threads) {
  const std::size_t chunks = (colours.Size() + kColourChunk - 1) / kColourChunk;
  std::vector<Drawing> chunkDrawings(chunks);
  Drawing drawing{std::vector<std::int64_t>(palette.size()), 0};
  ForEachColourChunk(
      colours.Size(), threads,
      [&](std::size_t first, std::size_t end) {
        Drawing local{std::vector<std::int64_t>(palette.size()), 0};
        for (std::size_t i = first; i < end; ++i) {
          const std::size_t nearest = NearestCentre(colours.labs[i], palette);
          const auto count = static_cast<std::int64_t>(colours.counts[i]);
          local.pixels[nearest] += count;
          local.distanceSum +=
              static_cast<double>(count) * DeltaEOk(colours.labs[i], palette[nearest]);
        }
        chunkDrawings[first / kColourChunk] = std::move(local);
      },
      [&](std::size_t chunk) {
        for (std::size_t c = 0; c < palette.size(); ++c) {
          drawing.pixels[c] += chunkDrawings[chunk].pixels[c];
        }
        drawing.distanceSum += chunkDrawings[chunk].distanceSum;
      });
  return drawing;
}

}  // namespace

PicturePalette KMeansPalette(RasterRows& picture, int colourCount) {
  RequireArguments(picture, colourCount);
  const long long pixels = static_cast<long long>(picture.Width()) * picture.Height();
  const unsigned threads = ThreadsForPixels(pixels);
  const CountedColours colours = CountColours(picture, threads);
  std::vector<OkLab> centres = StartingCentres(colours, colourCount, threads);
  RunRounds(colours, centres, threads);
  const std::vector<ColourValue> rounded = RoundedColours(centres);
  return Assemble(rounded, DrawWith(colours, LabsOf(rounded), threads), pixels,
                  static_cast<std::int64_t>(colours.Size()));
}

PicturePalette KMeansPaletteReference(RasterRows& picture, int colourCount) {
  RequireArguments(picture, colourCount);
  std::vector<OkLab> pixelLabs;
  std::map<std::uint32_t, std::int64_t> counts;
  for (int y = 0; y < picture.Height(); ++y) {
    const std::uint8_t* row = picture.ScanLine(y);
    for (int x = 0; x < picture.Width(); ++x) {
      const std::uint8_t* pixel = row + 3 * static_cast<std::ptrdiff_t>(x);
      pixelLabs.push_back(OkLabOf(ColourValue::FromChannels(pixel[2], pixel[1], pixel[0])));
      ++counts[ColourSet::KeyOf(pixel[2], pixel[1], pixel[0])];
    }
  }
  // The start, over the distinct colours in key order.
  std::vector<OkLab> centres;
  std::map<std::uint32_t, double> nearest;
  while (centres.size() < static_cast<std::size_t>(colourCount)) {
    double bestScore = 0;
    OkLab bestLab;
    for (const auto& [key, count] : counts) {
      const OkLab lab = OkLabOf(ColourSet::ColourOfKey(key));
      double score = static_cast<double>(count);
      if (!centres.empty()) {
        const double distance = SquaredDistance(lab, centres.back());
        const auto known = nearest.find(key);
        nearest[key] = known == nearest.end() ? distance : std::min(known->second, distance);
        score *= nearest[key];
      }
      if (score > bestScore) {
        bestScore = score;
        bestLab = lab;
      }
    }
    if (bestScore == 0) {
      break;
    }
    centres.push_back(bestLab);
  }
  // Lloyd's rounds, pixel by pixel.
  std::vector<std::size_t> assigned(pixelLabs.size(), centres.size());
  for (int round = 0; round < kMostKMeansRounds; ++round) {
    std::vector<ClusterSum> sums(centres.size());
    bool changed = false;
    for (std::size_t p = 0; p < pixelLabs.size(); ++p) {
      const std::size_t centre = NearestCentre(pixelLabs[p], centres);
      changed = changed || centre != assigned[p];
      assigned[p] = centre;
      sums[centre].Add(pixelLabs[p], 1.0);
    }
    if (!changed) {
      break;
    }
    MoveCentres(centres, sums);
  }
  const std::vector<ColourValue> rounded = RoundedColours(centres);
  const std::vector<OkLab> roundedLabs = LabsOf(rounded);
  Drawing drawing{std::vector<std::int64_t>(rounded.size()), 0};
  for (const OkLab& lab : pixelLabs) {
    const std::size_t nearestColour = NearestCentre(lab, roundedLabs);
    ++drawing.pixels[nearestColour];
    drawing.distanceSum += DeltaEOk(lab, roundedLabs[nearestColour]);
  }
  return Assemble(rounded, drawing, static_cast<std::int64_t>(pixelLabs.size()),
                  static_cast<std::int64_t>(counts.size()));
}
