// A resources folder of the fuzz process's own, for readers that take their text from a file
// (the sprite and sound manifests): each input is written as the file and read by a fresh
// library, as the game reads it at start-up.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace quadrille::fuzz {

class ScratchResources {
 public:
  // The folder, made once per process under the temporary folder and removed at exit.
  static const std::filesystem::path& Folder() {
    static const Owner owner;
    return owner.folder;
  }

  // Writes text as relativePath below the folder.
  static void Write(const std::filesystem::path& relativePath, std::string_view text) {
    const std::filesystem::path path = Folder() / relativePath;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  }

 private:
  struct Owner {
    Owner() {
      std::string pattern = (std::filesystem::temp_directory_path() / "quadrille-fuzz-XXXXXX");
      if (mkdtemp(pattern.data()) == nullptr) std::abort();
      folder = pattern;
    }
    ~Owner() {
      std::error_code ec;
      std::filesystem::remove_all(folder, ec);
    }
    std::filesystem::path folder;
  };
};

}  // namespace quadrille::fuzz
