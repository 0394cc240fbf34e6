// Draws the editor's icon, a football, and writes it as a one-image .ico file
// (32 x 32, 32 bits per pixel with alpha, plus the 1-bit mask that older
// readers use). Run it again after changing the drawing:
//   make_icon resources/zelt.ico
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int Size = 32;
constexpr int Samples = 4;  // per axis, for smooth edges
constexpr double Pi = 3.14159265358979323846;
constexpr double Centre = Size / 2.0;
constexpr double BallRadius = 15.0;
constexpr double PatchRadius = 4.8;    // centre of a patch to its corners
constexpr double RingDistance = 14.0;  // centre of the ball to an outer patch

struct Colour {
  double r, g, b, a;
};

struct Point {
  double x, y;
};

Point Polar(Point centre, double radius, double degrees) {
  double angle = degrees * Pi / 180.0;
  return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

// A regular pentagon around `centre`, the first corner in direction `degrees`.
std::vector<Point> Pentagon(Point centre, double radius, double degrees) {
  std::vector<Point> corners;
  for (int k = 0; k < 5; ++k) corners.push_back(Polar(centre, radius, degrees + 72.0 * k));
  return corners;
}

bool Inside(const std::vector<Point>& polygon, Point q) {
  bool inside = false;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Point& a = polygon[i];
    const Point& b = polygon[j];
    if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x)
      inside = !inside;
  }
  return inside;
}

double DistanceToSegment(Point q, Point a, Point b) {
  double dx = b.x - a.x, dy = b.y - a.y;
  double t = ((q.x - a.x) * dx + (q.y - a.y) * dy) / (dx * dx + dy * dy);
  t = std::fmax(0.0, std::fmin(1.0, t));
  return std::hypot(q.x - (a.x + t * dx), q.y - (a.y + t * dy));
}

struct Ball {
  std::vector<std::vector<Point>> patches;  // black pentagons
  std::vector<std::pair<Point, Point>> seams;
};

Ball MakeBall() {
  Ball ball;
  Point centre{Centre, Centre};
  std::vector<Point> middle = Pentagon(centre, PatchRadius, -90.0);
  ball.patches.push_back(middle);
  for (int k = 0; k < 5; ++k) {
    // Outer patches sit opposite the middle one's edges and point away from it.
    double direction = -90.0 + 36.0 + 72.0 * k;
    Point patchCentre = Polar(centre, RingDistance, direction);
    ball.patches.push_back(Pentagon(patchCentre, PatchRadius, direction));
    // A seam from each corner of the middle patch outwards.
    ball.seams.push_back({middle[k], Polar(centre, BallRadius, -90.0 + 72.0 * k)});
  }
  return ball;
}

// The colour of one sample point of the picture.
Colour Sample(const Ball& ball, Point q) {
  double fromCentre = std::hypot(q.x - Centre, q.y - Centre);
  if (fromCentre > BallRadius) return {0, 0, 0, 0};
  if (fromCentre > BallRadius - 1.2) return {0.10, 0.25, 0.10, 1};  // dark green rim
  for (const auto& patch : ball.patches)
    if (Inside(patch, q)) return {0.05, 0.05, 0.05, 1};
  for (const auto& seam : ball.seams)
    if (DistanceToSegment(q, seam.first, seam.second) < 0.5) return {0.45, 0.45, 0.45, 1};
  // White leather, a little shaded towards the lower right.
  double shade = 1.0 - 0.18 * std::fmax(0.0, (q.x + q.y - Size) / Size);
  return {shade, shade, shade, 1};
}

// Averages the samples of pixel (x, y), top-down coordinates; returns BGRA.
uint32_t Pixel(const Ball& ball, int x, int y) {
  Colour sum{0, 0, 0, 0};
  for (int sy = 0; sy < Samples; ++sy)
    for (int sx = 0; sx < Samples; ++sx) {
      Point q{x + (sx + 0.5) / Samples, y + (sy + 0.5) / Samples};
      Colour c = Sample(ball, q);
      sum.r += c.r * c.a;
      sum.g += c.g * c.a;
      sum.b += c.b * c.a;
      sum.a += c.a;
    }
  if (sum.a == 0) return 0;
  auto channel = [](double v) { return static_cast<uint32_t>(std::lround(std::fmin(1.0, v) * 255)); };
  double n = Samples * Samples;
  // Colour channels are stored unpremultiplied.
  return channel(sum.b / sum.a) | channel(sum.g / sum.a) << 8 | channel(sum.r / sum.a) << 16 |
         channel(sum.a / n) << 24;
}

void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

std::vector<uint8_t> IconFile() {
  Ball ball = MakeBall();
  const uint32_t maskRowBytes = 4;  // 32 bits, already a multiple of 4 bytes
  const uint32_t imageBytes = 40 + Size * Size * 4 + Size * maskRowBytes;
  std::vector<uint8_t> out;
  // ICONDIR: reserved, type 1 (icon), one image.
  Put16(out, 0);
  Put16(out, 1);
  Put16(out, 1);
  // ICONDIRENTRY: width, height, no palette, reserved, planes, bit count,
  // size of the image data and its offset in the file.
  out.push_back(Size);
  out.push_back(Size);
  out.push_back(0);
  out.push_back(0);
  Put16(out, 1);
  Put16(out, 32);
  Put32(out, imageBytes);
  Put32(out, 6 + 16);
  // BITMAPINFOHEADER: the height counts the colour image and the mask.
  Put32(out, 40);
  Put32(out, Size);
  Put32(out, Size * 2);
  Put16(out, 1);
  Put16(out, 32);
  for (int i = 0; i < 6; ++i) Put32(out, 0);  // no compression, sizes and palette unused
  // Rows bottom-up.
  for (int y = Size - 1; y >= 0; --y)
    for (int x = 0; x < Size; ++x) Put32(out, Pixel(ball, x, y));
  // The mask: a set bit is a transparent pixel.
  for (int y = Size - 1; y >= 0; --y) {
    uint32_t bits = 0;
    for (int x = 0; x < Size; ++x)
      if ((Pixel(ball, x, y) >> 24) == 0) bits |= 0x80000000u >> x;
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(bits >> shift));
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.ico\n", argv[0]);
    return 2;
  }
  std::vector<uint8_t> icon = IconFile();
  std::FILE* file = std::fopen(argv[1], "wb");
  if (!file) {
    std::perror(argv[1]);
    return 1;
  }
  bool ok = std::fwrite(icon.data(), 1, icon.size(), file) == icon.size();
  ok = std::fclose(file) == 0 && ok;
  if (!ok) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
