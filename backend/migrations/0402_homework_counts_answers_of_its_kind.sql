-- A homework's count is bounded by the answers of its own kind given since it was opened.
--
-- 0334 bounded a submission's count by every answer of the learner's days since the day before
-- the homework was made: content openings, other exercises and other homework all counted. Now
-- each open submission counts the answers the server records for it: an answer recorded for the
-- learner (ic.gunluk_aktivite_ekle, which every exercise's answer passes through) adds one to each
-- of the learner's open submissions whose homework's kind records answers under that activity
-- key, and only from the moment the submission was opened (its row exists from the first opening
-- or write, 0273). A submission's count is raised at most to those answers, and one more: a drill
-- sends an answer and the progress it makes without waiting for the first, so the answer just
-- given may still be on its way. What a submission held before stays: the count never decreases.
--
-- Kinds and the activity keys of their answers:
--   odev (the word-in-sentence engine): the word's type (NOUN, VERB, ...; empty when the word has
--        none), as the vocabulary exercises record it;
--   minigramer, minigramer2 .. minigramer13: "mg_" and the drill's module (drill 1 "fiil" or
--        "fiil_pt", drill 9 "fiil");
--   any other kind opens an exercise that reports no homework progress: it counts nothing.

-- 1. The answers of each open submission ------------------------------------------------------------

alter table public.hausaufgabe_abgabe
  add column if not exists kayitli_cevap integer not null default 0 check (kayitli_cevap between 0 and 10000);

-- What the rows held before stands for answers given.
update public.hausaufgabe_abgabe set kayitli_cevap = fragen_geloest where kayitli_cevap < fragen_geloest;

-- Whether an answer under the activity key p_tur is one of the homework kind p_adim_tipi.
create or replace function ic.hausaufgabe_cevap_turu_mu(p_adim_tipi text, p_tur text) returns boolean
language sql immutable set search_path = pg_catalog as $$
  select case p_adim_tipi
    when 'odev' then p_tur = '' or (p_tur ~ '^[A-Z]+$' and p_tur not in ('TEMPUS', 'SATZGLIED'))
    when 'minigramer' then p_tur in ('mg_fiil', 'mg_fiil_pt')
    when 'minigramer2' then p_tur = 'mg_sifat'
    when 'minigramer3' then p_tur = 'mg_cogul'
    when 'minigramer4' then p_tur = 'mg_fiilcek'
    when 'minigramer5' then p_tur = 'mg_seinsifat'
    when 'minigramer6' then p_tur = 'mg_derece'
    when 'minigramer7' then p_tur = 'mg_akkus'
    when 'minigramer8' then p_tur = 'mg_modal'
    when 'minigramer9' then p_tur = 'mg_fiil'
    when 'minigramer11' then p_tur = 'mg_possesiv'
    when 'minigramer12' then p_tur = 'mg_dativ'
    when 'minigramer13' then p_tur = 'mg_genitiv'
    else false
  end
$$;
revoke all on function ic.hausaufgabe_cevap_turu_mu(text, text) from public, anon, authenticated;

-- The submission's trigger as before (0273); the count of answers never goes back, and a write
-- that only counts an answer leaves the row's time of change as it was.
create or replace function ic.hausaufgabe_abgabe_ileri() returns trigger
language plpgsql set search_path = pg_catalog as $$
begin
  if tg_op = 'UPDATE' then
    new.kayitli_cevap := greatest(old.kayitli_cevap, new.kayitli_cevap);
    if new.kayitli_cevap <> old.kayitli_cevap
       and (to_jsonb(new) - 'kayitli_cevap') = (to_jsonb(old) - 'kayitli_cevap') then
      return new;
    end if;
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

-- The submissions a learner's open homework of the kind is looked up by.
create index if not exists hausaufgabe_abgabe_acik_idx on public.hausaufgabe_abgabe (schueler_id)
  where status = 'offen';

-- 2. Every recorded answer counts for the open submissions of its kind ------------------------------

create or replace function ic.gunluk_aktivite_ekle(p_uid uuid, puan_val integer, kelime_tur_val text,
                                                   p_yerel_tarih date default null)
returns void
language plpgsql security definer set search_path = pg_catalog, public as $$
declare
  v_tur text := coalesce(kelime_tur_val, '');
  v_puan integer := least(greatest(coalesce(puan_val, 0), 0), 11);
  v_utc date := (now() at time zone 'UTC')::date;
  v_tarih date := current_date;
begin
  if p_uid is null then
    raise exception 'not_authenticated: no user is signed in' using errcode = '42501';
  end if;
  if length(v_tur) > 64 then
    raise exception 'kelime_tur_val: longer than 64 characters' using errcode = '22023';
  end if;
  if p_yerel_tarih between v_utc - 1 and v_utc + 1 then
    v_tarih := p_yerel_tarih;
  end if;
  if not exists (select 1 from user_daily_activity d
                 where d.user_id = p_uid and d.tarih = v_tarih and d.kelime_tur = v_tur)
     and (select count(*) from user_daily_activity d where d.user_id = p_uid and d.tarih = v_tarih) >= 64 then
    raise exception 'kelime_tur_val: a day holds at most 64 activity keys' using errcode = '22023';
  end if;
  insert into user_daily_activity as d (user_id, tarih, kelime_tur, calisma_sayi, toplam_puan, calisma_oran)
  values (p_uid, v_tarih, v_tur, 1, v_puan, least(v_puan / 10.0, 1))
  on conflict (user_id, tarih, kelime_tur) do update
    set calisma_sayi = d.calisma_sayi + 1,
        toplam_puan = d.toplam_puan + excluded.toplam_puan,
        calisma_oran = least((d.toplam_puan + excluded.toplam_puan) / (10.0 * (d.calisma_sayi + 1)), 1),
        guncelleme = now();
  update hausaufgabe_abgabe a
     set kayitli_cevap = least(a.kayitli_cevap + 1, 10000)
    from hausaufgabe h
   where a.schueler_id = p_uid and a.status = 'offen' and h.id = a.hausaufgabe_id
     and ic.hausaufgabe_cevap_turu_mu(h.adim_tipi, v_tur);
end
$$;
revoke all on function ic.gunluk_aktivite_ekle(uuid, integer, text, date) from public, anon, authenticated;

-- 3. The bound -------------------------------------------------------------------------------------

-- Answers of its kind recorded for p_uid's submission of p_hausaufgabe_id since it was opened, and
-- the one that may still be on its way.
create or replace function ic.hausaufgabe_kayitli_cevaplar(p_hausaufgabe_id uuid, p_uid uuid) returns integer
language sql stable set search_path = pg_catalog, public as $$
  select least(coalesce((select a.kayitli_cevap from hausaufgabe_abgabe a
                          where a.hausaufgabe_id = p_hausaufgabe_id and a.schueler_id = p_uid), 0) + 1, 10000)::integer
$$;
revoke all on function ic.hausaufgabe_kayitli_cevaplar(uuid, uuid) from public, anon, authenticated;
