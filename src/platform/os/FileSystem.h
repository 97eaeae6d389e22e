// The file system as the game's platform code needs it: whether files and folders are there and
// can be read, making folders, and moving a file without ever replacing another.
#pragma once

#include <string>

namespace quadrille {

class FileSystem {
 public:
  // Whether path names a folder (following links).
  static bool IsFolder(const std::string& path);
  // Whether anything is found at path (following links).
  static bool Exists(const std::string& path);
  // Whether the name itself is taken, even by a link that leads nowhere.
  static bool NameTaken(const std::string& path);
  // Whether this process may list the folder and open what is in it.
  static bool CanReadFolder(const std::string& path);
  // Whether this process may read the file.
  static bool CanReadFile(const std::string& path);

  // Makes the folder and any missing parents. Empty when the folder is there afterwards, else
  // why it is not.
  static std::string CreateFolders(const std::string& path);

  // Renames from to to, refusing when to is taken. Returns 0 or an errno value (EEXIST when to
  // is taken). Where the file system cannot refuse a replacing rename itself, to is checked
  // first, which leaves a short race with another process taking the same name.
  static int RenameNoReplace(const std::string& from, const std::string& to);
};

}  // namespace quadrille
