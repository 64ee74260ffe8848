// Temporary working directories with small layouts, tilesets and pictures for the shell suites.
#pragma once

#include <QImage>
#include <QString>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace tarnwick::testing {

namespace fs = std::filesystem;

// A fresh directory that the test works in; the previous working directory comes back at the end.
class TempWorkDir {
public:
    TempWorkDir() {
        static int counter = 0;
        old_ = fs::current_path();
        dir_ = fs::temp_directory_path() /
               ("tarnwick_shell_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fs::current_path(dir_);
    }
    ~TempWorkDir() {
        fs::current_path(old_);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    const fs::path& Path() const { return dir_; }

    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(dir_ / name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    bool Exists(const std::string& name) const { return fs::exists(dir_ / name); }

    // A JPEG picture of the given size in one colour (tile faces and backgrounds are JPEG whatever the name).
    void Picture(const std::string& name, int w, int h, Qt::GlobalColor colour) const {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(colour);
        img.save(QString::fromStdString((dir_ / name).string()), "JPG");
    }

    // A layout of `tiles` tiles in one row with time allowances easy/medium/difficult.
    void Layout(const std::string& name, const std::string& title, int tiles, int easy, int medium,
                int difficult) const {
        std::string t = title + "\r\n0 " + std::to_string(tiles) + "\n";
        const int kinds = tiles / 2;
        for (int i = 0; i < 3; ++i) t += std::to_string(kinds) + " 2 0 0\n";
        t += std::to_string(easy) + " " + std::to_string(medium) + " " + std::to_string(difficult) + "\n";
        for (int i = 0; i < tiles; ++i) t += "0 " + std::to_string(100 + 45 * i) + " 300 48 66\n";
        Write(name, t);
    }

    // A tileset with `faces` faces of 64 by 88 pixels and its face picture.
    void Tileset(const std::string& name, const std::string& caption, int faces = 8) const {
        std::string t = caption + "\n";
        for (int i = 0; i < faces; ++i)
            t += std::to_string(64 * i) + " 0 64 88 Face" + std::to_string(i) + "\n";
        Write(name, t);
        Picture(name.substr(0, name.find('.')) + ".f1", 1024, 768, Qt::white);
    }

    // Two tilesets, two layouts, two backgrounds: the usual playing directory.
    void Standard() const {
        Tileset("stone.til", "Stone set");
        Tileset("Garden.TIL", "Garden set");
        Layout("a_small.lev", "Small Square", 4, 90, 60, 30);
        Layout("b_wide.lev", "Wide Row", 8, 3700, 120, 60);
        Picture("dusk.b1", 64, 48, Qt::darkBlue);
        Picture("autumn.B1", 64, 48, Qt::darkRed);
    }

private:
    fs::path old_;
    fs::path dir_;
};

}  // namespace tarnwick::testing
