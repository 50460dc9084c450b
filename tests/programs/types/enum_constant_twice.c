/* Enum constants are globals like any other name. */
enum first { ALPHA, BETA };
enum second { GAMMA, ALPHA };
