#include "engine/KMeansPalette.h"

#include "engine/ColourSet.h"
#include "engine/EachPixel.h"
#include "engine/OkLab.h"
#include "engine/PictureTally.h"
#include "engine/RowChunks.h"
#include "engine/SrgbTransfer.h"
#include "engine/SwatchColourModels.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

// The cells the colours are gathered in: 8 x 8 x 8 colours, the top 5 bits of each channel. A
// band's cells then take 512 KiB, which stays in a processor's own cache.
constexpr std::size_t kCells = std::size_t{1} << 15;

// The cell of a ColourSet key (blue + 256 green + 65536 red).
constexpr std::size_t CellOfKey(std::uint32_t key) {
  return (key >> 3 & 0x1F) | (key >> 11 & 0x1F) << 5 | (key >> 19 & 0x1F) << 10;
}

// The OKLab of the mean of `count` pixels whose channels add up to the sums given.
OkLab MeanLab(std::uint64_t red, std::uint64_t green, std::uint64_t blue, std::uint64_t count) {
  const auto linear = [count](std::uint64_t sum) {
    return ExtendedLinearFromSrgb(static_cast<double>(sum) / static_cast<double>(count) / 255.0);
  };
  return OkLabFromLinearSrgb({linear(red), linear(green), linear(blue)});
}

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
  colours.reserve(centres.size());
  for (const OkLab& centre : centres) {
    colours.push_back(RoundedColour(centre));
  }
  return colours;
}

std::vector<OkLab> LabsOf(const std::vector<ColourValue>& colours) {
  std::vector<OkLab> labs;
  labs.reserve(colours.size());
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

// The colours summed together before their sums join the totals; fixed, so that the sums add up
// in the same order whatever the number of threads.
constexpr std::size_t kColourChunk = 4096;
// The colours one task weighs against the centres at a time where nothing is summed: small, so
// that the few thousand colours of a photo keep every processor busy.
constexpr std::size_t kNearestChunk = 256;

// The cells of a picture in cell order (CellOf), each with its pixel count and the OKLab of
// its pixels' mean colour.
struct CountedColours {
  std::vector<std::uint32_t> keys;
  std::vector<std::uint64_t> counts;
  std::vector<OkLab> labs;
  std::size_t Size() const { return keys.size(); }
};

// Runs work(first, end) over the colour indices 0..size-1 in chunks of chunkColours, and then
// done(first, end) for each chunk on the calling thread in chunk order.
void ForEachColourChunk(std::size_t size, std::size_t chunkColours, unsigned threads,
                        const std::function<void(std::size_t first, std::size_t end)>& work,
                        const std::function<void(std::size_t first, std::size_t end)>& done) {
  const auto chunks = static_cast<int>((size + chunkColours - 1) / chunkColours);
  const auto range = [&](int chunk, const std::function<void(std::size_t, std::size_t)>& run) {
    const std::size_t first = static_cast<std::size_t>(chunk) * chunkColours;
    run(first, std::min(size, first + chunkColours));
  };
  ForEachRowChunk(
      chunks, 1, threads, [&](int chunk, int /*end*/) { range(chunk, work); },
      [&](int chunk, int /*end*/) { range(chunk, done); });
}

// A thread's pixels: which colours, and the count and channel sums of each cell. The sums are
// 64-bit from the start: a pixel counter that says when narrower sums must be moved on costs
// more than the sums themselves, as every pixel must wait for it.
struct CellTally {
  struct Sums {
    std::uint64_t count = 0;
    std::uint64_t red = 0;
    std::uint64_t green = 0;
    std::uint64_t blue = 0;
  };

  ColourSet colours;
  std::vector<Sums> cells = std::vector<Sums>(kCells);

  void AddPixel(std::uint32_t key) {
    colours.Insert(key);
    Sums& cell = cells[CellOfKey(key)];
    cell.count += 1;
    cell.red += key >> 16;
    cell.green += key >> 8 & 0xFF;
    cell.blue += key & 0xFF;
  }
};

constexpr std::size_t kUniteCells = 4096;

CountedColours GatherCells(RasterRows& picture, unsigned threads, std::int64_t& distinct) {
  const std::vector<std::unique_ptr<CellTally>> tallies =
      TallyPicture<CellTally>(picture, [] { return std::make_unique<CellTally>(); });
  using Total = CellTally::Sums;
  std::vector<Total>& totals = tallies[0]->cells;
  ColourSet& colours = tallies[0]->colours;
  // The colour set's words, 64 colours each, in the same proportion as the cells.
  constexpr std::size_t kWordsPerCell = ColourSet::kWords / kCells;
  ForEachBlock(kCells, kUniteCells, [&](std::size_t first, std::size_t end) {
    for (std::size_t t = 1; t < tallies.size(); ++t) {
      const std::vector<Total>& cells = tallies[t]->cells;
      for (std::size_t c = first; c < end; ++c) {
        totals[c].count += cells[c].count;
        totals[c].red += cells[c].red;
        totals[c].green += cells[c].green;
        totals[c].blue += cells[c].blue;
      }
      const std::uint64_t* source = tallies[t]->colours.Words();
      for (std::size_t w = kWordsPerCell * first; w < kWordsPerCell * end; ++w) {
        colours.Words()[w] |= source[w];
      }
    }
  });
  distinct = colours.Count();
  CountedColours cells;
  for (std::size_t c = 0; c < kCells; ++c) {
    if (totals[c].count > 0) {
      cells.keys.push_back(static_cast<std::uint32_t>(c));
      cells.counts.push_back(totals[c].count);
    }
  }
  cells.labs.resize(cells.Size());
  ForEachColourChunk(
      cells.Size(), kNearestChunk, threads,
      [&](std::size_t first, std::size_t end) {
        for (std::size_t i = first; i < end; ++i) {
          const Total& total = totals[cells.keys[i]];
          cells.labs[i] = MeanLab(total.red, total.green, total.blue, total.count);
        }
      },
      [](std::size_t, std::size_t) {});
  return cells;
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
  const std::size_t chunks = (colours.Size() + kNearestChunk - 1) / kNearestChunk;
  std::vector<double> nearest(colours.Size(), std::numeric_limits<double>::infinity());
  std::vector<Best> chunkBest(chunks);
  std::vector<OkLab> centres;
  while (centres.size() < static_cast<std::size_t>(colourCount)) {
    Best best;
    ForEachColourChunk(
        colours.Size(), kNearestChunk, threads,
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
          chunkBest[first / kNearestChunk] = local;
        },
        [&](std::size_t first, std::size_t /*end*/) {
          const Best& chunk = chunkBest[first / kNearestChunk];
          best.Offer(chunk.score, chunk.index);
        });
    if (best.score == 0) {
      break;
    }
    centres.push_back(colours.labs[best.index]);
  }
  return centres;
}

// Finds every colour's nearest centre in small chunks on every processor, and runs take(i,
// centre) for each colour in turn on the calling thread, then endSums() after every
// kColourChunk colours and after the last: sums formed so add up in the same order whatever the
// number of threads.
void ForEachNearestCentre(const CountedColours& colours, const std::vector<OkLab>& centres,
                          unsigned threads,
                          const std::function<void(std::size_t i, std::size_t centre)>& take,
                          const std::function<void()>& endSums) {
  std::vector<std::uint8_t> nearest(colours.Size());
  ForEachColourChunk(
      colours.Size(), kNearestChunk, threads,
      [&](std::size_t first, std::size_t end) {
        for (std::size_t i = first; i < end; ++i) {
          nearest[i] = static_cast<std::uint8_t>(NearestCentre(colours.labs[i], centres));
        }
      },
      [&](std::size_t first, std::size_t end) {
        for (std::size_t i = first; i < end; ++i) {
          take(i, nearest[i]);
          if ((i + 1) % kColourChunk == 0 || i + 1 == colours.Size()) {
            endSums();
          }
        }
      });
}

void RunRounds(const CountedColours& colours, std::vector<OkLab>& centres, unsigned threads) {
  // No colour is anywhere yet: the first round changes them all.
  std::vector<std::uint8_t> assigned(colours.Size(), std::numeric_limits<std::uint8_t>::max());
  for (int round = 0; round < kMostKMeansRounds; ++round) {
    std::vector<ClusterSum> sums(centres.size());
    std::vector<ClusterSum> chunkSums(centres.size());
    bool changed = false;
    ForEachNearestCentre(
        colours, centres, threads,
        [&](std::size_t i, std::size_t centre) {
          changed = changed || centre != assigned[i];
          assigned[i] = static_cast<std::uint8_t>(centre);
          chunkSums[centre].Add(colours.labs[i], static_cast<double>(colours.counts[i]));
        },
        [&] {
          for (std::size_t c = 0; c < centres.size(); ++c) {
            sums[c].Add(chunkSums[c]);
          }
          std::fill(chunkSums.begin(), chunkSums.end(), ClusterSum{});
        });
    if (!changed) {
      return;
    }
    MoveCentres(centres, sums);
  }
}

Drawing DrawWith(const CountedColours& colours, const std::vector<OkLab>& palette,
                 unsigned threads) {
  Drawing drawing{std::vector<std::int64_t>(palette.size()), 0};
  double chunkDistanceSum = 0;
  ForEachNearestCentre(
      colours, palette, threads,
      [&](std::size_t i, std::size_t nearest) {
        const auto count = static_cast<std::int64_t>(colours.counts[i]);
        drawing.pixels[nearest] += count;
        chunkDistanceSum +=
            static_cast<double>(count) * DeltaEOk(colours.labs[i], palette[nearest]);
      },
      [&] {
        drawing.distanceSum += chunkDistanceSum;
        chunkDistanceSum = 0;
      });
  return drawing;
}

}  // namespace

PicturePalette KMeansPalette(RasterRows& picture, int colourCount) {
  RequireArguments(picture, colourCount);
  const long long pixels = static_cast<long long>(picture.Width()) * picture.Height();
  const unsigned threads = ThreadsForPixels(pixels);
  std::int64_t distinct = 0;
  const CountedColours cells = GatherCells(picture, threads, distinct);
  std::vector<OkLab> centres = StartingCentres(cells, colourCount, threads);
  RunRounds(cells, centres, threads);
  const std::vector<ColourValue> rounded = RoundedColours(centres);
  return Assemble(rounded, DrawWith(cells, LabsOf(rounded), threads), pixels, distinct);
}

PicturePalette KMeansPaletteReference(RasterRows& picture, int colourCount) {
  RequireArguments(picture, colourCount);
  // Each pixel's cell, and every cell's count and channel sums, in cell order.
  struct CellSums {
    std::uint64_t count = 0;
    std::uint64_t red = 0;
    std::uint64_t green = 0;
    std::uint64_t blue = 0;
  };
  std::map<std::size_t, CellSums> sums;
  std::set<std::uint32_t> distinct;
  std::vector<std::size_t> pixelCells;
  ForEachPixel(
      picture, [](std::int32_t) {},
      [&](std::uint8_t*, ColourValue colour, int, int) {
        const std::uint32_t key = ColourSet::KeyOf(colour);
        distinct.insert(key);
        const std::size_t cell = CellOfKey(key);
        pixelCells.push_back(cell);
        CellSums& cellSums = sums[cell];
        ++cellSums.count;
        cellSums.red += colour.Red();
        cellSums.green += colour.Green();
        cellSums.blue += colour.Blue();
      });
  std::map<std::size_t, OkLab> cellLabs;
  for (const auto& [cell, cellSums] : sums) {
    cellLabs[cell] = MeanLab(cellSums.red, cellSums.green, cellSums.blue, cellSums.count);
  }
  // The start, over the cells in order.
  std::vector<OkLab> centres;
  std::map<std::size_t, double> nearest;
  while (centres.size() < static_cast<std::size_t>(colourCount)) {
    double bestScore = 0;
    OkLab bestLab;
    for (const auto& [cell, cellSums] : sums) {
      const OkLab& lab = cellLabs[cell];
      double score = static_cast<double>(cellSums.count);
      if (!centres.empty()) {
        const double distance = SquaredDistance(lab, centres.back());
        const auto known = nearest.find(cell);
        nearest[cell] = known == nearest.end() ? distance : std::min(known->second, distance);
        score *= nearest[cell];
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
  // Lloyd's rounds, pixel by pixel, each pixel at its cell's mean.
  std::vector<std::size_t> assigned(pixelCells.size(), centres.size());
  for (int round = 0; round < kMostKMeansRounds; ++round) {
    std::vector<ClusterSum> clusters(centres.size());
    bool changed = false;
    for (std::size_t p = 0; p < pixelCells.size(); ++p) {
      const OkLab& lab = cellLabs[pixelCells[p]];
      const std::size_t centre = NearestCentre(lab, centres);
      changed = changed || centre != assigned[p];
      assigned[p] = centre;
      clusters[centre].Add(lab, 1.0);
    }
    if (!changed) {
      break;
    }
    MoveCentres(centres, clusters);
  }
  const std::vector<ColourValue> rounded = RoundedColours(centres);
  const std::vector<OkLab> roundedLabs = LabsOf(rounded);
  Drawing drawing{std::vector<std::int64_t>(rounded.size()), 0};
  for (const std::size_t cell : pixelCells) {
    const OkLab& lab = cellLabs[cell];
    const std::size_t nearestColour = NearestCentre(lab, roundedLabs);
    ++drawing.pixels[nearestColour];
    drawing.distanceSum += DeltaEOk(lab, roundedLabs[nearestColour]);
  }
  return Assemble(rounded, drawing, static_cast<std::int64_t>(pixelCells.size()),
                  static_cast<std::int64_t>(distinct.size()));
}
