#pragma once
#include <cstdint>

namespace cv {
class Engine;
}
namespace Map {
class BlockEffects;
class MapGenerator;
}  // namespace Map

namespace scenes {

/// The mine's designer data: block templates for kinds 0..14 and the bedrock border, debris pieces,
/// the four planets' surface scenery, and the values of the mine's services.
namespace mine {

/// Template name of the indestructible border block.
inline constexpr const char* BorderTemplate = "Block.Border";
/// Template name of the chip thrown on a hit.
inline constexpr const char* SmallDebrisTemplate = "Debris.Small";
/// Collision category of debris pieces. The miner's box does not meet it: a piece lying on the floor
/// or on the miner's head would otherwise wedge it against a block's corner.
inline constexpr uint16_t DebrisCategory = 0x0020;

/// Registers every block, debris and map template.
void RegisterTemplates(cv::Engine& engine);
/// Sets the generator's templates, planet tiles and the grid's place in the world.
void ConfigureMapGenerator(Map::MapGenerator& generator);
void ConfigureBlockEffects(Map::BlockEffects& effects);
/// Creates the mine's services in the scene: the generator, the debris thrower and the drill sounds.
void BuildMine(cv::Engine& engine);

}  // namespace mine
}  // namespace scenes
