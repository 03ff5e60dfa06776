#include "guidance/dialogue/DialogueData.h"

namespace Fizzwick2 {

REGISTER_TABLE(DialogueData);
REGISTER_TABLE(DialogueDataList);

}  // namespace Fizzwick2
