// The player's two sound switches, as the saved player state keeps them.
#pragma once

namespace quadrille {

class ISoundSettings {
 public:
  virtual ~ISoundSettings() = default;
  virtual bool IsMusicMuted() const = 0;
  virtual bool IsSoundMuted() const = 0;
};

}  // namespace quadrille
