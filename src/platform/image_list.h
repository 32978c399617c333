#pragma once
// ImageList: a numbered list of pictures (1 up), each with a key by which a
// control finds it and a tag text, as the toolbars' image lists keep them.

#include <QPixmap>
#include <QString>

#include <map>

namespace platform {

struct ListImage {
    QPixmap Picture;
    QString Key; // "" when the image has none
    QString Tag; // "" when the image has none
};

class ImageList {
public:
    // Adds or replaces image `index` (1 up).
    void Add(int index, ListImage image) { images_[index] = std::move(image); }
    // Image `index`, null when the list has none by that number.
    const ListImage* ListImages(int index) const {
        const auto it = images_.find(index);
        return it == images_.end() ? nullptr : &it->second;
    }
    int Count() const { return static_cast<int>(images_.size()); }

private:
    std::map<int, ListImage> images_;
};

} // namespace platform
