-- Course homework as the word-in-sentence engine runs it:
--
--   1. hausaufgabe_abgabe.geoeffnet_am: when the student first worked on the homework. The first
--      write of the student's row sets it and no later write moves it, whichever procedure writes
--      (progress, done) and whatever time a writer sends.
--   2. A homework's parameters are a JSON object of bounded size (the engine and the grammar
--      drills read their settings from it by key).
--
-- What 0246 holds stays: a done homework stays done with its first completion time, and its
-- count never decreases.

-- 1. Opened ------------------------------------------------------------------------------------

alter table public.hausaufgabe_abgabe add column if not exists geoeffnet_am timestamptz;

create or replace function ic.hausaufgabe_abgabe_ileri() returns trigger
language plpgsql set search_path = pg_catalog as $$
begin
  if tg_op = 'UPDATE' then
    if old.status = 'erledigt' then
      new.status := 'erledigt';
    end if;
    new.fragen_geloest := greatest(old.fragen_geloest, new.fragen_geloest);
    new.erledigt_am := coalesce(old.erledigt_am, new.erledigt_am);
    new.geoeffnet_am := old.geoeffnet_am;
  end if;
  if new.geoeffnet_am is null then
    new.geoeffnet_am := now();
  end if;
  if new.status = 'erledigt' and new.erledigt_am is null then
    new.erledigt_am := now();
  end if;
  new.updated_at := now();
  return new;
end
$$;
revoke all on function ic.hausaufgabe_abgabe_ileri() from public, anon, authenticated;

-- 2. Parameters --------------------------------------------------------------------------------

alter table public.hausaufgabe drop constraint if exists hausaufgabe_parametre_nesne;
alter table public.hausaufgabe add constraint hausaufgabe_parametre_nesne
  check (parametre is null or (jsonb_typeof(parametre) = 'object' and pg_column_size(parametre) <= 8192));
