// Helpers of the picture tests: JPEG pictures made on the spot and a private working directory.
#pragma once

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tarnwick::testing {

// Encodes rows of blue-green-red bytes (or grey bytes) at quality 100 without colour subsampling.
inline std::vector<uint8_t> EncodeJpeg(const std::vector<uint8_t>& pixels, int w, int h, bool grey = false) {
    tjhandle t = tjInitCompress();
    unsigned char* out = nullptr;
    unsigned long size = 0;
    const int rc = tjCompress2(t, pixels.data(), w, 0, h, grey ? TJPF_GRAY : TJPF_BGR, &out, &size,
                               grey ? TJSAMP_GRAY : TJSAMP_444, 100, 0);
    std::vector<uint8_t> bytes;
    if (rc == 0) bytes.assign(out, out + size);
    tjFree(out);
    tjDestroy(t);
    return bytes;
}

// A w x h blue-green-red picture whose pixel (x, y) is colour(x, y) as {b, g, r}.
template <typename Colour>
std::vector<uint8_t> MakeBgr(int w, int h, Colour colour) {
    std::vector<uint8_t> p(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto c = colour(x, y);
            uint8_t* q = &p[(static_cast<size_t>(y) * w + x) * 3];
            q[0] = c[0];
            q[1] = c[1];
            q[2] = c[2];
        }
    return p;
}

inline void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadText(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Each test works in a fresh directory, because the logs go to the working directory.
class InTempDir : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        previous_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir_.path()));
    }
    void TearDown() override { QDir::setCurrent(previous_); }

private:
    QTemporaryDir dir_;
    QString previous_;
};

inline bool Near(int a, int b, int tolerance = 3) { return std::abs(a - b) <= tolerance; }

}  // namespace tarnwick::testing
