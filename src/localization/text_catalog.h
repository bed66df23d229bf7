#pragma once

#include <map>
#include <string>

namespace zentrail {

/// The texts in a folder of "<language id>.json" files, each of which is read when it is first needed.
class TextCatalog {
public:
    explicit TextCatalog(std::string asset_folder);

    /// The language's own text, else the English one, else the key itself. It lasts as long as the catalog.
    const std::string& Find(const std::string& language_id, const std::string& key);

    /// Reads the language's texts and the English ones now, so that no later lookup waits for the disk.
    void Prepare(const std::string& language_id);

private:
    using Texts = std::map<std::string, std::string>;

    Texts& TextsOf(const std::string& language_id);
    Texts Read(const std::string& language_id) const;

    std::string folder_;
    std::map<std::string, Texts> languages_;
};

}  // namespace zentrail
