package partyday.host.desktop;

import partyday.host.HostServices.LegalPage;

/** What the desktop host shows where a phone would open one of the publisher's pages. */
final class LegalTexts {
    private LegalTexts() {}

    static String of(LegalPage page) {
        return switch (page) {
            case PRIVACY -> """
                    Privacy

                    Party Day keeps your stars, your unlocked items and your settings on this \
                    computer, and saves a photo only when you ask it to. It has no accounts, \
                    shows no real ads and sends nothing over the network.""";
            case AGREEMENT -> """
                    Playing Party Day

                    Nothing in the game costs money. Stars are earned by playing and have no \
                    value outside the game.""";
            case KIDS_PRIVACY -> """
                    Privacy, for children

                    The game never asks who you are or where you live. The pictures you make \
                    stay on this computer.""";
            case KIDS_AGREEMENT -> """
                    Playing Party Day, for children

                    Have fun, take a break now and then, and ask a grown-up before you send a \
                    picture to anyone.""";
            case USER_CENTRE -> """
                    Your account

                    There is nothing to sign in to: Party Day has no accounts. Your stars, your \
                    unlocked items and your photos stay on this computer.""";
        };
    }
}
